#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/DefLibrary.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class BingoCardLayer;

// The geometry of one tile of a layer, in the layer's local space (z always 0).
struct BingoCardTile {
    BingoCardLayer* card = nullptr;
    int tileX = 0;
    int tileY = 0;
    int quadIndex = 0;
    eng::Vector3 bottomLeft;
    eng::Vector3 topRight;
    eng::Vector2 centrePos;

    void InitFromController(BingoCardLayer* layer, int x, int y);
};

// Shows the labels of a layer's visible tiles to the terminal front end. Made by the layer on its
// renderer's object; the layer's OnDestroy lets go of it.
class BingoCardLayerLabels : public eng::Behaviour, public eng::frontend::LabelledQuads {
public:
    BingoCardLayer* layer = nullptr;
    std::vector<eng::frontend::LabelledQuad> Quads() const override;
};

// A grid of numTilesX x numTilesY tiles drawn as one run-time mesh of quads. Each tile can be shown
// or hidden and given its own texture rectangle and vertex colour without rebuilding the mesh, and
// each change uploads only the one attribute it changed. A plain record embedded in its owner: the
// owner fills the authored fields, calls InitFromController once, and OnDestroy when it goes.
class BingoCardLayer {
public:
    std::string id;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::MeshFilter> meshFilter;
    DefRef<MaterialPackerAsset> packerAsset;
    std::shared_ptr<eng::Material> originalMaterial;
    eng::Vector3 bottomLeft;
    eng::Vector3 topRight;
    eng::Vector2 tileShrink;
    int numTilesX = 0;
    int numTilesY = 0;
    eng::Color baseColor = eng::Color::white();
    std::vector<BingoCardTile> tiles;
    std::shared_ptr<eng::Material> mewLayerMaterial;
    std::vector<eng::Color> colors;
    std::vector<eng::Vector3> verts;
    std::vector<int> indices;
    std::vector<eng::Vector2> uvs;
    std::shared_ptr<eng::Mesh> newMesh;

    // What the terminal shows for a tile given a rectangle directly rather than an atlas item
    // (a daub, a hint); empty shows nothing. labelOffset moves the labels of this layer off the
    // tile centre (local space), so that stacked layers don't cover each other.
    std::string tileLabel;
    // What tileLabel means, for the terminal's legend line ("one to go" for "?").
    std::string tileLegend;
    eng::Vector3 labelOffset;
    // The terminal offers each shown tile of this layer as something to press (a press on the card
    // picks the tile under it).
    bool tilesTakePresses = false;

    std::string ToString() const { return id; }

    void InitFromController();
    int GetTileIndex(int x, int y) const { return x + y * numTilesX; }
    // Tile 0 for an index outside the grid; none for a layer without tiles.
    BingoCardTile* GetTile(int index);
    BingoCardTile* GetTile(int x, int y) { return GetTile(GetTileIndex(x, y)); }
    eng::Vector2 GetTileCentrePos(int x, int y);

    void SetIndividualTileVisible(int tileIndex, bool visible);
    void SetIndividualTileVisible(int x, int y, bool visible) { SetIndividualTileVisible(GetTileIndex(x, y), visible); }
    // The rectangle of atlas item index.
    void SetIndividualTileUV(int tileIndex, int index);
    void SetIndividualTileUV(int x, int y, int index) { SetIndividualTileUV(GetTileIndex(x, y), index); }
    void SetIndividualTileUV(int cardIndex, eng::Vector2 uv0, eng::Vector2 uv1);
    void SetIndividualTileVertexColor(int tileIndex, eng::Color c);
    void SetIndividualTileVertexColor(int x, int y, eng::Color c) {
        SetIndividualTileVertexColor(GetTileIndex(x, y), c);
    }

    // Puts the material on the renderer as it is; the layer neither copies nor destroys it.
    void SetSourceMaterialNoCopy(std::shared_ptr<eng::Material> m);
    // A fresh copy of originalMaterial with main texture tex becomes the layer's own material.
    void SetSourceTexture(std::shared_ptr<eng::Texture> tex);
    void OnDestroy();

    // For the labels: whether a tile shows, and which atlas item it shows (-1: a direct rectangle).
    bool IsTileShown(int tileIndex) const;
    int GetTileItem(int tileIndex) const;
    std::vector<eng::frontend::LabelledQuad> Quads() const;

    // Quad writers: each writes the four entries of one quad and answers currentQuad + 1.
    static int SetVerts(std::vector<eng::Vector3>& list, eng::Vector3 bl, eng::Vector3 tr, int currentQuad);
    static int SetUVs(std::vector<eng::Vector2>& list, eng::Vector2 uv0, eng::Vector2 uv1, int currentQuad);
    static int SetColor(std::vector<eng::Color>& list, eng::Color colour, int currentQuad);
    static int AddQuad(std::vector<eng::Vector3>* verts, std::vector<int>* indices, std::vector<eng::Vector2>* uvs,
                       std::vector<eng::Color>* colours, eng::Color tileBaseColor, eng::Vector3 bl, eng::Vector3 tr,
                       eng::Vector2 uv0, eng::Vector2 uv1, int currentQuad);

private:
    // Index into tiles after the out-of-grid rule; -1 for a layer without tiles.
    int Resolve(int tileIndex) const;
    std::vector<bool> shown_;
    std::vector<int> items_;
    eng::Ref<BingoCardLayerLabels> labels_;
};
