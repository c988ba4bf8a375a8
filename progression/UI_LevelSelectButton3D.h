#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

// A level node on a quest map: the currency counted into it against what it needs, its frame
// while it is the current node and its completed marker.
class UI_LevelSelectButton3D : public eng::Behaviour {
public:
    eng::Ref<eng::TextMesh> currentTokensText;
    eng::Ref<eng::TextMesh> requiredTokensText;
    eng::Ref<eng::GameObject> largeFrameGO;
    eng::Ref<eng::GameObject> levelCompletedGO;
    eng::Ref<eng::GameObject> plinthGO;  // optional base
    eng::Ref<KXAnim::Animer> animer_frameOff;
    eng::Ref<KXAnim::Animer> animer_frameOn;
    eng::Ref<eng::Image> fillBar;

    // A node that is not current is not shown at all.
    void SetAsCurrentNode(bool show);
    void ShowLevelCompleted(bool show);
    void SetCurrentTokensLocal(int current, int required);
    void PlayFrameOn();
    void PlayFrameOff();
    void Raycast(bool setRotation);
    void DoRaycast(eng::GameObject* obj, bool setRotation);
    void RaycastPlinth(bool setRotation);
};
