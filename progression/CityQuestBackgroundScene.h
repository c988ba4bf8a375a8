#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

// The city behind bingo games of the city mode: only the current area's look shows.
class CityQuestBackgroundScene : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> areaGOs;  // one per area index
    void Start() override;
};
