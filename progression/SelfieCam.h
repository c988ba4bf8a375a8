#pragma once
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcess.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextMesh.h"
#include "progression/SelfieCamDefAsset.h"

struct ShopItemDef;

// The photo rig placed into a map scene: the player's avatar posed in front of a camera that
// renders into the photo screen's target, with the spot's title and a border over the picture.
class SelfieCam : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Camera> canvasCam;  // draws the border and title into the same target
    eng::Ref<eng::Transform> camTransform;
    eng::Ref<eng::Transform> avatarTransform;
    eng::Ref<eng::TextMesh> titleText;
    eng::Ref<eng::SpriteRenderer> borderImage;
    eng::Ref<eng::PostProcessEffect> postProcess;
    SelfieCamDef internalDef;
    eng::Vector2 panOffset;
    float zoomOffset = 0;
    eng::Quaternion origRot;
    float origZoom = 60;
    eng::Ref<eng::GameObject> avatarGO;

    void InitFromController(const SelfieCamDef& def);
    void UpdateFromDef();
    // Replaces the avatar model with the avatar's 3D template; only the rig's cameras draw it.
    void SetAvatar(const ShopItemDef* avatar);
    void SetShopAvatar();
    void SetCamRT(const std::shared_ptr<eng::RenderTexture>& target);
    eng::Camera* GetMainCam() { return cam.Get(); }
    void SetCamPanAndZoomOffset(eng::Vector2 pan, float zoom) {
        panOffset = pan;
        zoomOffset = zoom;
    }
    void Update() override;

    // Authoring: a spot's definition into the rig, and the rig's poses and scene back out.
    void LoadAsset(const SelfieCamDefAsset& asset);
    void UpdateToDef();
};
