/*
 * Stateless helpers that accept a null object: the actions then do nothing and the scroll
 * computation answers a zero vector.
 */
#include "foundation/core/ExtensionMethods.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"

namespace {
// R picks which components are switched; the objects' active flags stay as they are.
template <class R>
void SetEnabledInChildren(eng::GameObject* obj, bool visible) {
    if (!obj) return;
    for (auto* r : obj->GetComponentsInChildren<R>()) r->enabled = visible;
}
}  // namespace

void ExtensionMethods::DestroyEdOrPlay(eng::Object* obj) {
    if (!obj) return;
    if (eng::Application::isPlaying)
        eng::Destroy(obj);
    else
        eng::DestroyImmediate(obj);
}

void ExtensionMethods::SetActiveCached(eng::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

void ExtensionMethods::SetVisibleRenderers(eng::GameObject* obj, bool visible) {
    SetEnabledInChildren<eng::Renderer>(obj, visible);
}

void ExtensionMethods::SetVisibleSpriteRenderers(eng::GameObject* obj, bool visible) {
    SetEnabledInChildren<eng::SpriteRenderer>(obj, visible);
}

eng::Vector2 ExtensionMethods::GetSnapToPositionToBringChildIntoView(eng::ScrollRect* scrollView,
                                                                     eng::RectTransform* child) {
    if (!scrollView || !child) return {};
    // Must come before the positions are read, or a layout change still pending would give stale
    // ones.
    eng::Canvas::ForceUpdateCanvases();
    const eng::Transform* viewport =
        scrollView->viewport ? static_cast<eng::Transform*>(scrollView->viewport.Get()) : scrollView->transform();
    // A viewport at (0, -10) and a child at (30, -200) sum to (30, -210), so the answer is (-30,
    // 210). Without a viewport, the scroll view's own transform stands in.
    const eng::Vector3 sum = viewport->localPosition + child->localPosition;
    return {-sum.x, -sum.y};
}
