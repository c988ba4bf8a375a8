#pragma once

// The social hub's scene, "scene_social_hub".
namespace SocialHubContent {
void RegisterScene();
}
