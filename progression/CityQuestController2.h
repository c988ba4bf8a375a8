#pragma once
#include <string>

// The city quest screen ("scene_city_quest"). Only the queries the main hub reads are here so far;
// the screen itself is still a placeholder.
class CityQuestController2 {
public:
    // The current area's name; empty without areas.
    static std::string GetAreaName();
    // The share of the current area already collected, in [0, 1); 0 when an area holds no litter.
    static float GetAreaFillBarValue();
};
