#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/DefLibrary.h"
#include "platform/io/MathRecords.h"
#include "platform/render/Texture.h"

// One sprite of an atlas: its two opposite corners in the atlas, and the label a player reads for
// it where no picture can be shown (the terminal front end).
struct MaterialPackerItem {
    std::string originalName;
    eng::Vector2 uv0;
    eng::Vector2 uv1;
    std::string label;
    // What the label means where it is a mark on a card ("ticket" for "T"); empty for plain labels.
    std::string legend;
    RECORD(MaterialPackerItem, originalName, uv0, uv1, label, legend)
};

// The start of a named run of items.
struct MaterialPackerSubListMarker {
    std::string id;
    int offset = 0;
    RECORD(MaterialPackerSubListMarker, id, offset)
};

// A sprite atlas (content/defs/<name>.json). The pack texture is referenced by name; headless it
// is a picture without pixels of the authored size.
struct MaterialPackerAsset {
    std::string assetName;

    std::string packTexture;
    int packTextureWidth = 1024;
    int packTextureHeight = 1024;
    std::vector<MaterialPackerItem> items;
    std::vector<MaterialPackerSubListMarker> subListMarkers;
    RECORD(MaterialPackerAsset, packTexture, packTextureWidth, packTextureHeight, items, subListMarkers)

    // The item at the index. An index outside the list logs an error and answers an empty item
    // rather than reading past the list.
    const MaterialPackerItem& GetItem(int index) const;
    int GetNumSprites() const { return static_cast<int>(items.size()); }
    // The offset of the first marker with that id; 0 when there is none.
    int GetSubListOffset(const std::string& id) const;
    // The live atlas texture, made on first use.
    std::shared_ptr<eng::Texture> GetPackTexture() const;

private:
    mutable std::shared_ptr<eng::Texture> texture_;
};
