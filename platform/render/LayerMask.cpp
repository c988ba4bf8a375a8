/*
 * Keeps one table of layer names and converts between names, numbers and bit masks. SetLayerName
 * changes the table, and later lookups see the new names at once.
 */
#include "platform/render/LayerMask.h"

#include <array>

#include "platform/engine/Log.h"

namespace eng {
namespace {
// Slots not listed start empty, meaning unnamed.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static auto* names = new std::array<std::string, LayerMask::kLayerCount>{
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return *names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this, an empty name would match the first unnamed layer, 3.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
    for (const auto& n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 8 || layer >= kLayerCount) {
        Log::Error("LayerMask::SetLayerName: layer " + std::to_string(layer) + " can't be named");
        return;
    }
    Names()[layer] = name;
}

}  // namespace eng
