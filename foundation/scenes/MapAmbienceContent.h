#pragma once

namespace MapAmbienceContent {
inline constexpr const char* kEffectsTemplate = "MapSceneEffects";
inline constexpr const char* kButterflyTemplate = "MapSceneButterfly";
inline constexpr const char* kFireflyTemplate = "MapSceneFirefly";
inline constexpr const char* kDustMoteTemplate = "MapSceneDustMote";
// The quest maps' ambience: the three particle templates and the controller that keeps them up.
void RegisterTemplates();
}  // namespace MapAmbienceContent
