#pragma once
#include <initializer_list>
#include <string>

namespace eng {

// The 32 render and physics layers, by number and by their authored names.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Everything = ~0;

    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // Authoring: names a layer (layers 0 to 7 are the engine's own).
    static void SetLayerName(int layer, const std::string& name);
};

}  // namespace eng
