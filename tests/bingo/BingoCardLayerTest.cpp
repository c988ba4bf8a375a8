/*
 * Builds a card layer's grid of tiles and checks its geometry, texture coordinates, colours,
 * upload counts and release of resources. Each tile owns one quad, so tile q uses the vertices 4q
 * to 4q + 3, and most expected values follow from that rule. Make fills in the layer's settings
 * and then lets the layer build its tiles and mesh; the tests afterwards change single tiles and
 * read the mesh back. Atlas and source material have to be assigned before Make.
 */
#include <gtest/gtest.h>

#include "bingo/BingoCardLayer.h"
#include "tests/support/TestWorld.h"

namespace {

class BingoCardLayerTest : public TestWorld {
protected:
    // A layer on its own object, as the card template authors it.
    BingoCardLayer& Make(int nx, int ny, eng::Vector3 bl, eng::Vector3 tr, eng::Vector2 shrink = {}) {
        auto* go = eng::GameObject::Create("Layer");
        // The layer draws through a renderer and a filter on the same object, so both have to
        // exist before it is initialised.
        layer.meshRenderer = go->AddComponent<eng::MeshRenderer>();
        layer.meshFilter = go->AddComponent<eng::MeshFilter>();
        layer.numTilesX = nx;
        layer.numTilesY = ny;
        layer.bottomLeft = bl;
        layer.topRight = tr;
        layer.tileShrink = shrink;
        layer.baseColor = {0.5f, 0.5f, 0.5f, 1};
        // Comes last because the tiles and the mesh are computed from the fields set above;
        // changing those fields afterwards does not move what is already built.
        layer.InitFromController();
        return layer;
    }
    // Valid only after Make, since the mesh does not exist before the layer is initialised.
    eng::Mesh& MeshOf() { return *layer.newMesh; }
    BingoCardLayer layer;
};

void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST_F(BingoCardLayerTest, TilesRowByRowAndQuadVerticesInCornerOrder) {
    // Five units over five columns give tiles one unit wide. The shrink is taken off both sides,
    // so tile 0 runs from 0.1 to 0.9 across and from 0.2 to 0.8 up, and its centre stays at 0.5.
    Make(5, 5, {0, 0, 0}, {5, 5, 0}, {0.1f, 0.2f});
    ASSERT_EQ(layer.tiles.size(), 25u);
    const BingoCardTile& t0 = layer.tiles[0];
    ExpectNear(t0.bottomLeft, {0.1f, 0.2f, 0});
    ExpectNear(t0.topRight, {0.9f, 0.8f, 0});
    EXPECT_NEAR(t0.centrePos.x, 0.5f, 1e-5f);
    EXPECT_NEAR(t0.centrePos.y, 0.5f, 1e-5f);
    const auto& v = MeshOf().vertices();
    ASSERT_EQ(v.size(), 100u);
    // The corners go bottom-left, top-left, top-right, bottom-right. Texture coordinates use the
    // same order, so changing one without the other would twist the picture.
    ExpectNear(v[0], {0.1f, 0.2f, 0});
    ExpectNear(v[1], {0.1f, 0.8f, 0});
    ExpectNear(v[2], {0.9f, 0.8f, 0});
    ExpectNear(v[3], {0.9f, 0.2f, 0});
    // Tile (3, 1) is index 8 and its own quad.
    EXPECT_EQ(layer.GetTile(3, 1)->quadIndex, 8);
    EXPECT_EQ(layer.GetTile(3, 1)->tileX, 3);
    EXPECT_EQ(layer.GetTile(3, 1)->tileY, 1);
    EXPECT_EQ(MeshOf().GetTopology(), eng::MeshTopology::Quads);
    const auto& idx = MeshOf().GetIndices();
    ASSERT_EQ(idx.size(), 100u);
    // Indices simply count upwards, which lets a tile be changed through its vertices alone
    // without touching the index list.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(idx[static_cast<size_t>(i)], i);
    // Every tile starts visible with the whole texture in the base colour.
    for (int q = 0; q < 25; ++q) {
        const auto& uv = MeshOf().uv();
        EXPECT_EQ(uv[static_cast<size_t>(4 * q)], (eng::Vector2{0, 0}));
        EXPECT_EQ(uv[static_cast<size_t>(4 * q + 1)], (eng::Vector2{0, 1}));
        EXPECT_EQ(uv[static_cast<size_t>(4 * q + 2)], (eng::Vector2{1, 1}));
        EXPECT_EQ(uv[static_cast<size_t>(4 * q + 3)], (eng::Vector2{1, 0}));
        EXPECT_EQ(MeshOf().colors()[static_cast<size_t>(4 * q)], layer.baseColor);
        EXPECT_TRUE(layer.IsTileShown(q));
    }
    // Filter and layer share one mesh object, so an edit through the layer is what gets drawn.
    EXPECT_EQ(layer.meshFilter->sharedMesh, layer.newMesh);
    EXPECT_TRUE(MeshOf().isDynamic());
}

TEST_F(BingoCardLayerTest, WideGridDividesWidthByColumnsAndHeightByRows) {
    // 30 / 15 and 10 / 5 both give tiles of size 2. Tile (14, 4) has index 14 + 15 * 4 = 74 and
    // starts at (28, 8); swapping the two counts would move it.
    Make(15, 5, {0, 0, 0}, {30, 10, 0});
    EXPECT_EQ(layer.GetTile(14, 4)->quadIndex, 74);
    EXPECT_EQ(layer.GetTileIndex(14, 4), 74);
    ExpectNear(layer.GetTile(14, 4)->bottomLeft, {28, 8, 0});
    ExpectNear(layer.GetTile(14, 4)->topRight, {30, 10, 0});
}

TEST_F(BingoCardLayerTest, IndexOutsideTheGridAddressesTileZero) {
    Make(5, 5, {0, 0, 0}, {5, 5, 0});
    // An index below or above the range yields the first tile and not null. Null is returned just
    // when the layer has no tiles, as the empty layer below shows.
    EXPECT_EQ(layer.GetTile(-1), &layer.tiles[0]);
    EXPECT_EQ(layer.GetTile(25), &layer.tiles[0]);
    BingoCardLayer empty;
    EXPECT_EQ(empty.GetTile(0), nullptr);
    empty.SetIndividualTileVisible(0, false);  // no tiles, no mesh: nothing happens
    empty.SetIndividualTileVertexColor(0, eng::Color::black());
}

TEST_F(BingoCardLayerTest, HidingATileCollapsesItAndShowingRestoresItWithItsLook) {
    Make(5, 5, {0, 0, 0}, {5, 5, 0});
    layer.SetIndividualTileUV(7, {0.25f, 0.5f}, {0.5f, 0.75f});
    layer.SetIndividualTileVertexColor(7, {1, 0, 0, 1});
    // Clears the counts left by building the mesh and by the two calls above, so that the upload
    // checks see the hide and the show alone.
    MeshOf().ResetUploadCounts();

    layer.SetIndividualTileVisible(7, false);
    // Tile 7 owns the vertices 28 to 31. With all four at the origin the quad has no area and
    // draws nothing, while the mesh keeps its size.
    for (int v = 28; v < 32; ++v) EXPECT_EQ(MeshOf().vertices()[static_cast<size_t>(v)], eng::Vector3{});
    EXPECT_FALSE(layer.IsTileShown(7));
    layer.SetIndividualTileVisible(7, true);
    // Tile 7 is column 2 of row 1, so its corners return to (2, 1) and (3, 2). They must come from
    // the tile's stored data, since hiding wiped them from the mesh.
    ExpectNear(MeshOf().vertices()[28], {2, 1, 0});
    ExpectNear(MeshOf().vertices()[30], {3, 2, 0});
    EXPECT_EQ(MeshOf().uv()[28], (eng::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(MeshOf().uv()[30], (eng::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(MeshOf().colors()[31], (eng::Color{1, 0, 0, 1}));

    // Only the changed attribute goes up, whole.
    const auto& up = MeshOf().uploads();
    EXPECT_EQ(up.vertices.count, 2);
    // Hiding and showing each send all 100 vertices, which makes 200 entries.
    EXPECT_EQ(up.vertices.entries, 200u);
    EXPECT_EQ(up.uvs.count, 0);
    EXPECT_EQ(up.colors.count, 0);
    EXPECT_EQ(up.triangles.count, 0);
    // The upload record is held by reference, so it also counts these two calls. A colour and a
    // texture change must each raise their own counter and leave the vertices at 2.
    layer.SetIndividualTileVertexColor(3, eng::Color::white());
    layer.SetIndividualTileUV(3, {0, 0}, {1, 1});
    EXPECT_EQ(up.colors.count, 1);
    EXPECT_EQ(up.uvs.count, 1);
    EXPECT_EQ(up.vertices.count, 2);
}

TEST_F(BingoCardLayerTest, AtlasItemsGiveRectanglesAndLabels) {
    layer.packerAsset = DefRef<MaterialPackerAsset>("Atlas_Numbers");
    layer.originalMaterial = std::make_shared<eng::Material>("Unlit");
    Make(5, 5, {0, 0, 0}, {5, 5, 0});
    const MaterialPackerAsset* atlas = layer.packerAsset.Get();
    ASSERT_NE(atlas, nullptr);
    // The layer's own material carries the atlas texture.
    ASSERT_NE(layer.mewLayerMaterial, nullptr);
    EXPECT_EQ(layer.meshRenderer->sharedMaterial(), layer.mewLayerMaterial);
    EXPECT_EQ(layer.mewLayerMaterial->mainTexture(), atlas->GetPackTexture());

    layer.SetIndividualTileUV(2, 1, 11);
    // Column 2 of row 1 is tile 7. Its first vertex takes the item's lower corner and its third,
    // two places on, the opposite one.
    EXPECT_EQ(MeshOf().uv()[4 * 7], atlas->GetItem(11).uv0);
    EXPECT_EQ(MeshOf().uv()[4 * 7 + 2], atlas->GetItem(11).uv1);
    layer.SetIndividualTileVisible(0, false);
    // The labels: number item 11 reads "12"; tiles showing the whole texture have no label here.
    const auto quads = layer.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].label, "12");
    // Tile 7 spans (2, 1) to (3, 2) and the layer's object has not been moved, so the world centre
    // is the local one.
    EXPECT_NEAR(quads[0].worldCentre.x, 2.5f, 1e-5f);
    EXPECT_NEAR(quads[0].worldCentre.y, 1.5f, 1e-5f);
    EXPECT_EQ(atlas->GetItem(75).label, "B");
    EXPECT_EQ(atlas->GetItem(79).label, "O");
}

TEST_F(BingoCardLayerTest, DestroyReleasesOwnCopiesButNotAMaterialLentToIt) {
    Make(2, 2, {0, 0, 0}, {2, 2, 0});
    auto lent = std::make_shared<eng::Material>("Album");
    layer.SetSourceMaterialNoCopy(lent);
    EXPECT_EQ(layer.meshRenderer->sharedMaterial(), lent);
    // A weak pointer does not keep the mesh alive. It expires only once both the layer and its
    // mesh filter have let go.
    std::weak_ptr<eng::Mesh> mesh = layer.newMesh;
    layer.OnDestroy();
    EXPECT_TRUE(mesh.expired());
    // The lent material belongs to the caller, so the renderer still refers to it after the layer
    // has been torn down.
    EXPECT_EQ(layer.meshRenderer->sharedMaterial(), lent);

    layer.SetSourceTexture(nullptr);
    std::weak_ptr<eng::Material> own = layer.mewLayerMaterial;
    // The second teardown covers the material the layer holds for itself, which must not stay
    // referenced from the renderer.
    layer.OnDestroy();
    EXPECT_TRUE(own.expired());
}
