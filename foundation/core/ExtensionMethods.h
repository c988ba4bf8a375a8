#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {
class ScrollRect;
class RectTransform;
}  // namespace eng

// Small operations on scene objects.
class ExtensionMethods {
public:
    // Deferred to the end of the frame while the game runs, at once in the authoring tool.
    static void DestroyEdOrPlay(eng::Object* obj);
    // Changes the object's own active flag only when it differs.
    static void SetActiveCached(eng::GameObject* obj, bool active);
    // Enables or disables every renderer (every sprite renderer) in the object and its descendants.
    static void SetVisibleRenderers(eng::GameObject* obj, bool visible);
    static void SetVisibleSpriteRenderers(eng::GameObject* obj, bool visible);
    // Computes the pending layout, then answers -(viewport local position + child local position):
    // the content position that brings the child into view.
    static eng::Vector2 GetSnapToPositionToBringChildIntoView(eng::ScrollRect* scrollView, eng::RectTransform* child);
    // Grows the list with default elements until index is valid, then stores entry there.
    template <class T>
    static void AddOrReplace(std::vector<T>& list, int index, T entry) {
        if (index < 0) return;
        if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(index) + 1);
        list[static_cast<size_t>(index)] = std::move(entry);
    }
};
