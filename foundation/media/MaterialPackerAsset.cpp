/*
 * Looks up an atlas's sprites, the starts of its named runs and its texture, with a fallback
 * answer for each one that is missing.
 */
#include "foundation/media/MaterialPackerAsset.h"

#include "platform/engine/Log.h"

const MaterialPackerItem& MaterialPackerAsset::GetItem(int index) const {
    if (index >= 0 && index < GetNumSprites()) return items[static_cast<size_t>(index)];
    // Static, so the returned reference stays valid after the call.
    static const MaterialPackerItem kNone;
    eng::Log::Error("MaterialPackerAsset " + assetName + ": no item " + std::to_string(index) + " of " +
                    std::to_string(items.size()));
    return kNone;
}

int MaterialPackerAsset::GetSubListOffset(const std::string& id) const {
    for (const auto& marker : subListMarkers)
        if (marker.id == id) return marker.offset;
    return 0;
}

std::shared_ptr<eng::Texture> MaterialPackerAsset::GetPackTexture() const {
    if (!texture_) {
        // A live texture of that name is shared before a new one is made; either way the result is
        // kept for later calls.
        if (auto live = eng::Texture::Find(packTexture)) {
            texture_ = live;
        } else {
            auto made = std::make_shared<eng::Texture2D>(packTextureWidth, packTextureHeight);
            made->name = packTexture;
            texture_ = made;
        }
    }
    return texture_;
}
