/*
 * Draws a grid of tiles as one mesh with four vertices per tile, and changes single tiles by
 * overwriting their entries in the kept arrays. InitFromController lays out the tiles, fills the
 * arrays and creates the mesh; until then the tile setters have no effect. Each setter resolves
 * the index, rewrites one quad and uploads that one array. Beside the mesh, shown_ and items_
 * remember what each tile displays, and Quads reads them back to label the tiles for the terminal.
 */
#include "bingo/BingoCardLayer.h"

#include "foundation/core/KXUtils.h"

void BingoCardTile::InitFromController(BingoCardLayer* layer, int x, int y) {
    card = layer;
    tileX = x;
    tileY = y;
    const eng::Vector3 b = layer->bottomLeft, t = layer->topRight;
    const float nx = static_cast<float>(layer->numTilesX), ny = static_cast<float>(layer->numTilesY);
    const float left = KXUtils::ScaleTo(b.x, t.x, 0, nx, static_cast<float>(x));
    const float right = KXUtils::ScaleTo(b.x, t.x, 0, nx, static_cast<float>(x + 1));
    const float bottom = KXUtils::ScaleTo(b.y, t.y, 0, ny, static_cast<float>(y));
    const float top = KXUtils::ScaleTo(b.y, t.y, 0, ny, static_cast<float>(y + 1));
    // The shrink comes off both sides: a tile 2 wide with tileShrink.x 0.1 loses 0.2 left and
    // right and ends 1.6 wide. At 0.5 it has no width left.
    const float shrinkX = (right - left) * layer->tileShrink.x;
    const float shrinkY = (top - bottom) * layer->tileShrink.y;
    bottomLeft = {left + shrinkX, bottom + shrinkY, 0};
    topRight = {right - shrinkX, top - shrinkY, 0};
    centrePos = {(bottomLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topRight.y) * 0.5f};
}

// The layer pointer is null once the layer's OnDestroy has run, and the answer is then an empty
// list.
std::vector<eng::frontend::LabelledQuad> BingoCardLayerLabels::Quads() const {
    return layer ? layer->Quads() : std::vector<eng::frontend::LabelledQuad>{};
}

// Writes in place, so the list must already reach entry currentQuad * 4 + 3; quad 3 fills entries
// 12 to 15. The corners go bottom left, top left, top right, bottom right, and SetUVs must keep
// the same order or the picture would be twisted on the tile.
int BingoCardLayer::SetVerts(std::vector<eng::Vector3>& list, eng::Vector3 bl, eng::Vector3 tr, int currentQuad) {
    const size_t v = static_cast<size_t>(currentQuad) * 4;
    list[v] = {bl.x, bl.y, 0};
    list[v + 1] = {bl.x, tr.y, 0};
    list[v + 2] = {tr.x, tr.y, 0};
    list[v + 3] = {tr.x, bl.y, 0};
    return currentQuad + 1;
}

int BingoCardLayer::SetUVs(std::vector<eng::Vector2>& list, eng::Vector2 uv0, eng::Vector2 uv1, int currentQuad) {
    const size_t v = static_cast<size_t>(currentQuad) * 4;
    list[v] = {uv0.x, uv0.y};
    list[v + 1] = {uv0.x, uv1.y};
    list[v + 2] = {uv1.x, uv1.y};
    list[v + 3] = {uv1.x, uv0.y};
    return currentQuad + 1;
}

int BingoCardLayer::SetColor(std::vector<eng::Color>& list, eng::Color colour, int currentQuad) {
    const size_t v = static_cast<size_t>(currentQuad) * 4;
    for (size_t i = 0; i < 4; ++i) list[v + i] = colour;
    return currentQuad + 1;
}

// Grows each list it is given and skips the null ones. The new vertices land at the end only if
// currentQuad equals the number of quads already in the lists, so callers start at 0 and pass each
// answer into the next call.
int BingoCardLayer::AddQuad(std::vector<eng::Vector3>* verts, std::vector<int>* indices, std::vector<eng::Vector2>* uvs,
                            std::vector<eng::Color>* colours, eng::Color tileBaseColor, eng::Vector3 bl,
                            eng::Vector3 tr, eng::Vector2 uv0, eng::Vector2 uv1, int currentQuad) {
    if (verts) {
        verts->resize(verts->size() + 4);
        SetVerts(*verts, bl, tr, currentQuad);
    }
    if (uvs) {
        uvs->resize(uvs->size() + 4);
        SetUVs(*uvs, uv0, uv1, currentQuad);
    }
    if (indices)
        for (int i = 0; i < 4; ++i) indices->push_back(currentQuad * 4 + i);
    if (colours) colours->insert(colours->end(), 4, tileBaseColor);
    return currentQuad + 1;
}

// The tiles and the labels component keep this layer's address, so the layer must stay where it is
// in memory after this call. Clearing the arrays first keeps quad numbers and array positions in
// step if it is called again.
void BingoCardLayer::InitFromController() {
    verts.clear();
    indices.clear();
    uvs.clear();
    colors.clear();
    tiles.clear();
    for (int y = 0; y < numTilesY; ++y)
        for (int x = 0; x < numTilesX; ++x) {
            BingoCardTile tile;
            tile.InitFromController(this, x, y);
            // Taken before the push, so it equals the tile's own place in the list. Rows are
            // filled from y = 0 up, which matches GetTileIndex: with 5 columns, tile (2, 1) is
            // number 7.
            tile.quadIndex = static_cast<int>(tiles.size());
            tiles.push_back(tile);
        }
    // Every tile starts visible, with the whole texture on it and no atlas item recorded.
    shown_.assign(tiles.size(), true);
    items_.assign(tiles.size(), -1);

    newMesh = std::make_shared<eng::Mesh>();
    newMesh->name = id;
    newMesh->MarkDynamic();
    int quad = 0;
    for (const auto& tile : tiles)
        quad =
            AddQuad(&verts, &indices, &uvs, &colors, baseColor, tile.bottomLeft, tile.topRight, {0, 0}, {1, 1}, quad);
    newMesh->SetVertices(verts);
    newMesh->SetUVs(0, uvs);
    newMesh->SetColors(colors);
    newMesh->SetIndices(indices, eng::MeshTopology::Quads);
    newMesh->RecalculateNormals();
    if (meshFilter) meshFilter->SetMesh(newMesh);

    if (MaterialPackerAsset* atlas = packerAsset.Get()) SetSourceTexture(atlas->GetPackTexture());

    // The labels_ test keeps a repeated call from adding a second component.
    if (meshRenderer && !labels_) {
        labels_ = meshRenderer->gameObject()->AddComponent<BingoCardLayerLabels>();
        labels_->layer = this;
    }
}

// A bad index falls back to tile 0, not to the nearest tile: with 25 tiles, both -1 and 25 give 0.
// Only the combined index is tested, so x = 5, y = 0 in a 5-wide grid passes as index 5, which is
// tile (0, 1).
int BingoCardLayer::Resolve(int tileIndex) const {
    if (tiles.empty()) return -1;
    return (tileIndex < 0 || tileIndex >= static_cast<int>(tiles.size())) ? 0 : tileIndex;
}

BingoCardTile* BingoCardLayer::GetTile(int index) {
    const int i = Resolve(index);
    return i < 0 ? nullptr : &tiles[static_cast<size_t>(i)];
}

eng::Vector2 BingoCardLayer::GetTileCentrePos(int x, int y) {
    BingoCardTile* tile = GetTile(x, y);
    return tile ? tile->centrePos : eng::Vector2{};
}

// Hiding collapses the tile's four vertices onto the origin, so the quad covers no area while the
// index list stays as it is. Showing restores the corners kept in the tile.
void BingoCardLayer::SetIndividualTileVisible(int tileIndex, bool visible) {
    const int i = Resolve(tileIndex);
    if (i < 0 || !newMesh) return;
    const BingoCardTile& tile = tiles[static_cast<size_t>(i)];
    if (visible)
        SetVerts(verts, tile.bottomLeft, tile.topRight, tile.quadIndex);
    else
        SetVerts(verts, {}, {}, tile.quadIndex);
    shown_[static_cast<size_t>(i)] = visible;
    newMesh->SetVertices(verts);
}

void BingoCardLayer::SetIndividualTileUV(int tileIndex, int index) {
    MaterialPackerAsset* atlas = packerAsset.Get();
    if (!atlas) return;
    const MaterialPackerItem& item = atlas->GetItem(index);
    SetIndividualTileUV(tileIndex, item.uv0, item.uv1);
    // Must follow the call above, because the rectangle overload resets the tile's item to -1.
    const int i = Resolve(tileIndex);
    if (i >= 0) items_[static_cast<size_t>(i)] = index;
}

void BingoCardLayer::SetIndividualTileUV(int cardIndex, eng::Vector2 uv0, eng::Vector2 uv1) {
    const int i = Resolve(cardIndex);
    if (i < 0 || !newMesh) return;
    SetUVs(uvs, uv0, uv1, tiles[static_cast<size_t>(i)].quadIndex);
    // A rectangle given directly has no atlas item, so Quads falls back to tileLabel and
    // tileLegend for this tile.
    items_[static_cast<size_t>(i)] = -1;
    newMesh->SetUVs(0, uvs);
}

void BingoCardLayer::SetIndividualTileVertexColor(int tileIndex, eng::Color c) {
    const int i = Resolve(tileIndex);
    if (i < 0 || !newMesh) return;
    SetColor(colors, c, tiles[static_cast<size_t>(i)].quadIndex);
    newMesh->SetColors(colors);
}

void BingoCardLayer::SetSourceMaterialNoCopy(std::shared_ptr<eng::Material> m) {
    if (meshRenderer) meshRenderer->SetSharedMaterial(std::move(m));
}

void BingoCardLayer::SetSourceTexture(std::shared_ptr<eng::Texture> tex) {
    // The texture goes on a copy so that originalMaterial, which others may share, keeps its own.
    mewLayerMaterial =
        originalMaterial ? std::make_shared<eng::Material>(*originalMaterial) : std::make_shared<eng::Material>();
    mewLayerMaterial->SetMainTexture(std::move(tex));
    if (meshRenderer) meshRenderer->SetSharedMaterial(mewLayerMaterial);
}

// Takes the mesh and the material off the renderer only where they are still this layer's own; a
// material put there by SetSourceMaterialNoCopy stays.
void BingoCardLayer::OnDestroy() {
    if (newMesh && meshFilter && meshFilter->sharedMesh == newMesh) meshFilter->sharedMesh = nullptr;
    newMesh.reset();
    if (mewLayerMaterial && meshRenderer && meshRenderer->sharedMaterial() == mewLayerMaterial)
        meshRenderer->SetSharedMaterial(nullptr);
    mewLayerMaterial.reset();
    if (labels_) {
        // Cleared before the component is destroyed, so that a later call to its Quads doesn't
        // reach into this layer.
        labels_->layer = nullptr;
        eng::Destroy(labels_.Get());
    }
    labels_.Reset();
}

bool BingoCardLayer::IsTileShown(int tileIndex) const {
    const int i = Resolve(tileIndex);
    return i >= 0 && shown_[static_cast<size_t>(i)];
}

int BingoCardLayer::GetTileItem(int tileIndex) const {
    const int i = Resolve(tileIndex);
    return i < 0 ? -1 : items_[static_cast<size_t>(i)];
}

// Lists the visible tiles that have a label, at their world positions. A tile with an atlas item
// takes label and legend from the atlas, the others from the layer. The press index is the tile
// index, or -1 when the layer takes no presses.
std::vector<eng::frontend::LabelledQuad> BingoCardLayer::Quads() const {
    std::vector<eng::frontend::LabelledQuad> out;
    if (!meshRenderer) return out;
    const MaterialPackerAsset* atlas = packerAsset.Get();
    eng::Transform* t = meshRenderer->transform();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!shown_[i]) continue;
        const bool onAtlas = items_[i] >= 0 && atlas;
        const std::string& label = onAtlas ? atlas->GetItem(items_[i]).label : tileLabel;
        if (label.empty()) continue;
        const eng::Vector3 local{tiles[i].centrePos.x + labelOffset.x, tiles[i].centrePos.y + labelOffset.y,
                                 labelOffset.z};
        out.push_back({t->TransformPoint(local), label, tilesTakePresses, tilesTakePresses ? static_cast<int>(i) : -1,
                       onAtlas ? atlas->GetItem(items_[i]).legend : tileLegend});
    }
    return out;
}
