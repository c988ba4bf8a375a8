/*
 * Puts the selected avatar's model under a holder and keeps its animation, heading and shadow up
 * to date. Start removes any old model before Set3DModel creates the new one. Other code writes
 * the wanted yaw and speed into character_rot and character_speed, and UpdateFromController
 * applies them on its next call.
 */
#include "progression/UI_Quest_Avatar.h"

#include <vector>

#include "economy/ShopItemSys.h"
#include "foundation/anim/MapSceneEffects.h"
#include "foundation/anim/RenderTextureObjMaterialController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

// The map ambience gathers around the avatar; it finds it through this.
eng::Behaviour* MapSceneEffects::FindAvatar() { return eng::FindObjectOfType<UI_Quest_Avatar>(); }

namespace {
void SetLayerRecursively(eng::GameObject* go, int layer) {
    go->layer = layer;
    for (auto* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}
}  // namespace

void UI_Quest_Avatar::Start() {
    SetAnimSpeed(0);
    RemoveOldModel();
    const ShopItemDef* selected = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Avatar);
    if (selected && eng::PrefabRegistry::Has(selected->threeDeePrefab))
        Set3DModel(eng::PrefabRegistry::Get(selected->threeDeePrefab));
}

void UI_Quest_Avatar::Set3DModel(const eng::Prefab& model) {
    eng::GameObject* inner = innerGO.Get();
    if (!inner || !model) return;
    eng::GameObject* go = eng::Instantiate(model, inner->transform(), false);
    if (!go) return;
    go->transform()->localPosition = {};
    go->transform()->localRotation = eng::Quaternion::identity();
    go->transform()->localScale = {1, 1, 1};
    // Only the map's camera and lights draw the model.
    std::vector<eng::Ref<eng::GameObject>> extras;
    // The objects are collected as Refs before any is destroyed, since destroying one can take
    // another in the list with it, or one object may carry both a camera and a light.
    for (auto* c : go->GetComponentsInChildren<eng::Camera>(true)) extras.emplace_back(c->gameObject());
    for (auto* l : go->GetComponentsInChildren<eng::Light>(true)) extras.emplace_back(l->gameObject());
    // The model's root is spared even if it carries a camera or light itself, as destroying it
    // would remove the whole model.
    for (auto& e : extras)
        if (e && e.Get() != go) eng::DestroyImmediate(e.Get());
    SetLayerRecursively(go, gameObject()->layer);
    if (auto* materials = go->GetComponentInChildren<RenderTextureObjMaterialController>(true))
        materials->SetWorldLighting(true);
    avatar3D = go;
    // An animator that is already set is kept; the model is searched only when there is none.
    if (!animator) animator = go->GetComponentInChildren<eng::Animator>(true);
}

void UI_Quest_Avatar::RemoveOldModel() {
    if (auto* go = avatar3D.Get()) eng::DestroyImmediate(go);
    avatar3D = nullptr;
}

void UI_Quest_Avatar::SetAnimSpeed(float speed) {
    character_speed = speed;
    if (auto* a = animator.Get()) a->SetFloat("Speed", speed);
}

void UI_Quest_Avatar::UpdateFromController() {
    if (auto* a = animator.Get()) a->SetFloat("Speed", character_speed);
    if (auto* inner = innerGO.Get()) {
        eng::Transform* t = inner->transform();
        // Each call covers about 0.3 of the turn that is left: of 90 degrees roughly 63 remain
        // after one call and 44 after two, so the turn slows towards its end.
        t->localRotation =
            eng::Quaternion::Lerp(t->localRotation, eng::Quaternion::Euler(0, character_rot, 0), kTurnBlend);
    }
    eng::GameObject* shadow = shadowGO.Get();
    if (!shadow) return;
    eng::Transform* s = shadow->transform();
    // The ray starts above the shadow so that ground a little higher than its present position is
    // still found. With no hit the shadow stays where it was.
    auto hit = eng::Physics::Raycast(s->position() + eng::Vector3::up() * kShadowRayHeight, eng::Vector3::down());
    if (!hit) return;
    s->SetPosition(hit->point + shadowOffset);
    s->SetRotation(eng::Quaternion::FromToRotation(eng::Vector3::up(), hit->normal));
}
