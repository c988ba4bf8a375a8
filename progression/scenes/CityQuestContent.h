#pragma once

// The city quest: the screen "scene_city_quest", the city behind bingo games of the city mode
// ("scene_cityquest_background"), and the road piece, building, litter, bin and leaderboard row
// templates the screen lays.
namespace CityQuestContent {
inline constexpr const char* kRoadTemplate = "city_road";
inline constexpr const char* kLitterTemplate = "cityLitterPickup";
inline constexpr const char* kBinTemplate = "cityLitterBin";
inline constexpr const char* kRowTemplate = "cityLeaderboardItem";
inline constexpr const char* kParticleTemplate = "cityLitterPickupParticle";
inline constexpr const char* kSegmentTemplates[] = {"city_segment_harbour", "city_segment_market",
                                                    "city_segment_oldtown"};
void RegisterTemplates();
void RegisterScenes();
}  // namespace CityQuestContent
