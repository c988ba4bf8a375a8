#pragma once
#include "platform/anim/Spline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"

// The object inside every quest map scene: the map's camera, the avatar's path and the candy
// map's camera path, where the screen builds nodes and dots, and the overview camera points.
class UI_StandardQuestMapScene : public eng::Behaviour {
public:
    static constexpr float kRaycastHeight = 20;
    static constexpr int kAllButTopLayer = 0x7fffffff;

    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Spline> curve;
    eng::Ref<eng::Spline> camCurve;
    eng::Prefab nodeDotPrefab;  // of the authoring preview
    eng::Ref<eng::Transform> holder;
    eng::Ref<eng::Transform> avatarHolder;
    eng::Ref<eng::Transform> camOverallPos;
    eng::Ref<eng::Transform> camOverallTarget;
    eng::Vector3 lookAtOffset{0, 1, 0};
    float camFOV_overview = 40;
    float camFOV_follow = 60;
    float normalizedPos = 0;
    float splineStartOffset = 0;
    float splineEndOffset = 1;
    int currentSceneIndex = 0;
    int numNodes = 0;
    int numDotsPerNode = 7;
    int state = 0;

    // Keeps only this map's camera among the loaded scenes and has it draw every layer but the top one.
    void InitFromGame();
    eng::Vector3 GetCurvePos(float t) const;
    eng::Vector3 GetCamCurvePos(float t) const;
    // The cursor that rides the avatar's path; none when the path has none.
    eng::SplineCursor* PathCursor() const;
    // Drops the object onto the ground below it (a ray from 20 units above, straight down), with
    // its up axis along the ground's normal when asked; with no ground below it stays.
    static void DoRaycast(eng::GameObject* obj, bool setRotation);
};
