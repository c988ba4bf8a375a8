#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"

// The 3D quest maps: the screens "scene_island_quest_3d", "scene_candy_quest" and
// "scene_forest_quest", the twelve map scenes their databases name (island 1 to 4, forest 1 to 3,
// candy 1 to 5) and the node, dot, avatar, flower and growth templates.
namespace QuestMapContent {
inline constexpr const char* kNodeTemplate = "questNode3D";
inline constexpr const char* kDotTemplate = "questNodeDot3D";
inline constexpr const char* kAvatarTemplate = "questAvatar";
inline constexpr const char* kFlowerTemplates[] = {"forestFlower_daisy", "forestFlower_tulip", "forestFlower_bluebell"};
inline constexpr const char* kFlowerGrowTemplate = "forestFlowerGrowParticles";
inline constexpr int kIslandMaps = 4;
inline constexpr int kForestMaps = 3;
inline constexpr int kCandyMaps = 5;
// The 3D pieces the street and map builders share: a child at a local position, and a text label
// in the world there.
eng::GameObject* Child(const std::string& name, eng::Transform* parent, eng::Vector3 at = {});
eng::TextMesh* WorldLabel(const std::string& name, eng::Transform* parent, eng::Vector3 at, const std::string& text);
void RegisterTemplates();
void RegisterScenes();
}  // namespace QuestMapContent
