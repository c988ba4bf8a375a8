/*
 * Poses a photo rig from a spot's definition, puts the avatar model in it and turns and zooms its
 * camera on each update. InitFromController comes first: it copies the definition and records the
 * camera's base rotation and field of view, to which Update adds the current offsets. The rig
 * works on its own copy, internalDef, so edits never reach the definition passed in. UpdateToDef
 * goes the other way and reads the poses back into that copy.
 */
#include "progression/SelfieCam.h"

#include <cmath>
#include <string>
#include <vector>

#include "economy/ShopItemDef.h"
#include "economy/ShopItemSys.h"
#include "platform/engine/Scene.h"

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330;
    // 390 becomes 30.
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void SelfieCam::InitFromController(const SelfieCamDef& def) {
    SetShopAvatar();
    internalDef = def.Clone();
    if (auto* c = cam.Get()) {
        // Taken before UpdateFromDef poses the rig, and meant to be taken before any panning,
        // since Update overwrites both values on the camera.
        origRot = c->transform()->localRotation;
        origZoom = c->fieldOfView;
    }
    UpdateFromDef();
}

void SelfieCam::UpdateFromDef() {
    // The rig is placed in world space, while the camera and avatar poses are relative to their
    // parents.
    transform()->SetPosition(internalDef.pos);
    transform()->SetRotation(eng::Quaternion::Euler(internalDef.rot));
    if (auto* t = camTransform.Get()) {
        t->localPosition = internalDef.cameraLocalPos;
        t->localRotation = eng::Quaternion::Euler(internalDef.cameraLocalRot);
    }
    if (auto* t = avatarTransform.Get()) {
        t->localPosition = internalDef.avatarLocalPos;
        t->localRotation = eng::Quaternion::Euler(internalDef.avatarLocalRot);
    }
    if (auto* t = titleText.Get()) t->SetText(internalDef.titleText);
}

void SelfieCam::SetAvatar(const ShopItemDef* avatar) {
    eng::Transform* holder = avatarTransform.Get();
    if (!holder) return;
    // The children are gathered first because destroying them changes the list being walked.
    std::vector<eng::Ref<eng::GameObject>> old;
    for (auto* child : holder->children()) old.emplace_back(child->gameObject());
    for (auto& go : old)
        if (go) eng::DestroyImmediate(go.Get());
    // Cleared before the early returns, so a null avatar or an unregistered template leaves an
    // empty holder and no stale reference.
    avatarGO = nullptr;
    if (!avatar || !eng::PrefabRegistry::Has(avatar->threeDeePrefab)) return;
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(avatar->threeDeePrefab), holder, false);
    if (!go) return;
    go->transform()->localPosition = {};
    go->transform()->localRotation = eng::Quaternion::identity();
    go->transform()->localScale = {1, 1, 1};
    // A model may bring a preview camera of its own; only the rig's cameras draw the photo.
    for (auto* c : go->GetComponentsInChildren<eng::Camera>(true)) eng::DestroyImmediate(c);
    avatarGO = go;
}

void SelfieCam::SetShopAvatar() { SetAvatar(ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Avatar)); }

void SelfieCam::SetCamRT(const std::shared_ptr<eng::RenderTexture>& target) {
    if (auto* c = cam.Get()) c->targetTexture = target;
    if (auto* c = canvasCam.Get()) c->targetTexture = target;
}

void SelfieCam::Update() {
    auto* c = cam.Get();
    if (!c) return;
    const eng::Vector3 e = origRot.eulerAngles();
    // Horizontal pan turns about the y axis and vertical pan about x. The angles are rebuilt from
    // origRot each time, so offsets are absolute and do not add up over frames: a base of 350 with
    // a pan of 20 gives 370 on every update.
    c->transform()->SetLocalEulerAngles({Wrap360(e.x) + panOffset.y, Wrap360(e.y) + panOffset.x, Wrap360(e.z)});
    // A larger field of view shows more of the scene, so a negative offset zooms in: 60 with -10
    // gives 50.
    c->fieldOfView = origZoom + zoomOffset;
}

void SelfieCam::LoadAsset(const SelfieCamDefAsset& asset) {
    internalDef = asset.def.Clone();
    UpdateFromDef();
}

// Writes only to internalDef; the title, the node number and the gallery flag keep their values.
void SelfieCam::UpdateToDef() {
    internalDef.pos = transform()->position();
    internalDef.rot = transform()->eulerAngles();
    if (auto* t = camTransform.Get()) {
        internalDef.cameraLocalPos = t->localPosition;
        internalDef.cameraLocalRot = t->localEulerAngles();
    }
    if (auto* t = avatarTransform.Get()) {
        internalDef.avatarLocalPos = t->localPosition;
        internalDef.avatarLocalRot = t->localEulerAngles();
    }
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name : "";
    internalDef.sceneName = name;
    // Takes the number from the last character, so "scene_forest_quest_map3" gives scene 3 and,
    // below, ForestQuest. A name without a final digit or a known quest word leaves the number or
    // mode as it was.
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') internalDef.unlockSceneNumber = name.back() - '0';
    if (name.find("island") != std::string::npos)
        internalDef.gameplayMode = GameplayMode::IslandQuest;
    else if (name.find("forest") != std::string::npos)
        internalDef.gameplayMode = GameplayMode::ForestQuest;
    else if (name.find("candy") != std::string::npos)
        internalDef.gameplayMode = GameplayMode::CandyQuest;
}
