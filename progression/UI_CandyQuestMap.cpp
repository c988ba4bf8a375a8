/*
 * Drives the camera of the candy quest map. Each frame, CameraStep turns the current realtimeState
 * into a camera position, a look target and a field of view, and passes them to MoveCamera with
 * the frame time. Nothing moves until the state is initialised and a background scene is set.
 */
#include "progression/UI_CandyQuestMap.h"

#include "backend/SystemConsts.h"
#include "platform/engine/Time.h"
#include "progression/StandardQuestDB.h"

StandardQuestDB* UI_CandyQuestMap::DB() { return StandardQuestDB::Candy(); }

std::string UI_CandyQuestMap::GetSceneName(int sceneIndex) {
    // Scene names count from 1 while indexes count from 0, so index 0 gives the base name followed
    // by "1".
    return std::string(SystemConsts::scene_candy_quest_map_base) + std::to_string(sceneIndex + 1);
}

void UI_CandyQuestMap::Update() { CameraStep(eng::Time::deltaTime()); }

void UI_CandyQuestMap::CameraStep(float dt) {
    if (realtimeState == RealtimeState::NotInitialised || !backgroundScene) return;
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    UI_Quest_Avatar* avatar = avatarGO.Get();
    if (avatar) DoRaycast(avatar->gameObject(), false);
    eng::Vector3 pos, target;
    float fov = camToFOV;
    // Camera and target use the same normalized position on two different curves, so the camera
    // keeps level with the avatar's progress. The offset raises the look target above the path, by
    // one unit by default.
    auto ridePath = [&] {
        pos = map->GetCamCurvePos(normalizedAvatarPosOnSpline);
        target = map->GetCurvePos(normalizedAvatarPosOnSpline) + avatarLookAtCamOffset;
    };
    switch (realtimeState) {
        case RealtimeState::CountingUp:
            fov = candy_FOV_whenStopped;
            ridePath();
            AvatarFaceCamera();
            break;
        case RealtimeState::Advancing:
            fov = candy_FOV_walkToNextNode;
            ridePath();
            break;
        case RealtimeState::SceneStart:
            fov = candy_FOV_startup;
            ridePath();
            AvatarFaceCamera();
            break;
        case RealtimeState::MapOverview:
            fov = candy_FOV_overview;
            OverviewPoints(pos, target);
            break;
        case RealtimeState::NotInitialised: return;
    }
    MoveCamera(pos, target, fov, true, dt);
    if (avatar) {
        avatar->UpdateFromController();
        DoRaycast(avatar->gameObject(), false);
    }
    // Comes after MoveCamera so that the nodes turn towards the camera's new place, not last
    // frame's.
    NodesPointAtCamera();
}
