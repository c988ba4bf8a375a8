/*
 * Instantiates a template, attaches it to a parent and restores its authored position.
 */
#include "foundation/ui/UIPlacement.h"

#include "foundation/core/KXUtils.h"
#include "platform/ui/RectTransform.h"

eng::GameObject* InstantiateAsChild(const eng::Prefab& prefab, eng::Transform* parent) {
    eng::GameObject* go = eng::Instantiate(prefab);
    if (!go) return nullptr;
    auto* rect = eng::AsRect(go);
    // Read before the reset below, which would otherwise lose it.
    eng::Vector2 authored = rect ? rect->anchoredPosition() : eng::Vector2{};
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    if (rect) rect->SetAnchoredPosition(authored);
    return go;
}
