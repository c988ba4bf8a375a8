/*
 * Readies a quest map's scene for the screen and answers position lookups on its paths.
 * InitFromGame leaves the map's own camera as the one in use; the curve lookups give the zero
 * point when their spline is unset.
 */
#include "progression/UI_StandardQuestMapScene.h"

#include <vector>

#include "platform/physics/Physics.h"

void UI_StandardQuestMapScene::InitFromGame() {
    std::vector<eng::Ref<eng::GameObject>> others;
    // Collects first and destroys afterwards, so the search is finished before objects go; each
    // ref is tested again in case its object has already gone.
    for (auto* c : eng::FindObjectsOfType<eng::Camera>(true))
        if (c != cam.Get()) others.emplace_back(c->gameObject());
    for (auto& go : others)
        if (go) eng::Destroy(go.Get());
    if (auto* c = cam.Get()) {
        c->cullingMask = kAllButTopLayer;
        // Alone now, it is the camera taps and the terminal go through.
        c->gameObject()->tag = "MainCamera";
    }
}

eng::Vector3 UI_StandardQuestMapScene::GetCurvePos(float t) const {
    const eng::Spline* s = curve.Get();
    return s ? s->GetPointAtDistanceRatio(t) : eng::Vector3{};
}

eng::Vector3 UI_StandardQuestMapScene::GetCamCurvePos(float t) const {
    const eng::Spline* s = camCurve.Get();
    return s ? s->GetPointAtDistanceRatio(t) : eng::Vector3{};
}

eng::SplineCursor* UI_StandardQuestMapScene::PathCursor() const {
    const eng::Spline* s = curve.Get();
    return s ? s->GetComponent<eng::SplineCursor>() : nullptr;
}

void UI_StandardQuestMapScene::DoRaycast(eng::GameObject* obj, bool setRotation) {
    if (!obj) return;
    eng::Transform* t = obj->transform();
    // Starting above the object lets one sunk at height -3 still find ground at 0, since its ray
    // begins at 17.
    auto hit = eng::Physics::Raycast(t->position() + eng::Vector3::up() * kRaycastHeight, eng::Vector3::down());
    if (!hit) return;
    t->SetPosition(hit->point);
    // Applied on top of the current rotation, so the object tilts to the slope rather than losing
    // its heading.
    if (setRotation) t->SetRotation(eng::Quaternion::FromToRotation(t->up(), hit->normal) * t->rotation());
}
