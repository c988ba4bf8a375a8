/*
 * Runs the island map's camera each frame. The realtime state picks a field of view and one of two
 * views, following the avatar or overlooking the map. The camera is moved there first, and the
 * avatar and nodes are updated after it.
 */
#include "progression/UI_IslandQuestMap.h"

#include "backend/SystemConsts.h"
#include "platform/engine/Time.h"
#include "progression/StandardQuestDB.h"

StandardQuestDB* UI_IslandQuestMap::DB() { return StandardQuestDB::Island(); }

// Scene names count from 1 while indices count from 0, so index 0 gives the base name followed by
// "1".
std::string UI_IslandQuestMap::GetSceneName(int sceneIndex) {
    return std::string(SystemConsts::scene_island_quest_map_base) + std::to_string(sceneIndex + 1);
}

void UI_IslandQuestMap::Update() { CameraStep(eng::Time::deltaTime()); }

void UI_IslandQuestMap::CameraStep(float dt) {
    // Until the map is initialised and has its background scene, the step leaves the camera alone.
    if (realtimeState == RealtimeState::NotInitialised || !backgroundScene) return;
    UI_Quest_Avatar* avatar = avatarGO.Get();
    eng::Vector3 pos, target;
    float fov = camToFOV;
    auto followAvatar = [&] {
        pos = AvatarFollowPoint(camFollowTOffset, camFollowOffset);
        // Without an avatar or its camera target, a default point stands in, so the step can still
        // run.
        target = avatar && avatar->camTarget ? avatar->camTarget->position() : eng::Vector3{};
    };
    switch (realtimeState) {
        case RealtimeState::CountingUp:
            fov = candy_FOV_whenStopped;
            followAvatar();
            AvatarFaceCamera();
            break;
        case RealtimeState::Advancing:
            fov = candy_FOV_walkToNextNode;
            followAvatar();
            break;
        case RealtimeState::SceneStart:
            fov = candy_FOV_startup;
            followAvatar();
            AvatarFaceCamera();
            break;
        case RealtimeState::MapOverview:
            fov = candy_FOV_overview;
            OverviewPoints(pos, target);
            break;
        case RealtimeState::NotInitialised: return;
    }
    MoveCamera(pos, target, fov, false, dt);
    NodesPointAtCamera();
    if (avatar) {
        avatar->UpdateFromController();
        DoRaycast(avatar->gameObject(), false);
    }
    NodesPointAtCamera();
}
