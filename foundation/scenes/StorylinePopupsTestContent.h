#pragma once

namespace StorylinePopupsTestContent {
inline constexpr const char* kSceneName = "scene_helper_storylinepopups";
// The story-popup test screen with its node and its won item (a bronze chest).
void RegisterScene();
}  // namespace StorylinePopupsTestContent
