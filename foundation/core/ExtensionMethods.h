#pragma once
#include <vector>

#include "platform/engine/Object.h"

// Small operations on scene objects.
class ExtensionMethods {
public:
    // Deferred to the end of the frame while the game runs, at once in the authoring tool.
    static void DestroyEdOrPlay(eng::Object* obj);
    // Changes the object's own active flag only when it differs.
    static void SetActiveCached(eng::GameObject* obj, bool active);
    // Grows the list with default elements until index is valid, then stores entry there.
    template <class T>
    static void AddOrReplace(std::vector<T>& list, int index, T entry) {
        if (index < 0) return;
        if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(index) + 1);
        list[static_cast<size_t>(index)] = std::move(entry);
    }
};
