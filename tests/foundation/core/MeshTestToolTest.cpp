/*
 * Fills a MeshInfo by hand and checks the vertex count and listing text that Calculate and
 * ToString derive from it.
 */
#include "foundation/core/MeshTestTool.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshTestToolTest, AMeshIsListedByItsPathAndVertexCount) {
    MeshInfo info;
    info.mesh = std::make_shared<eng::Mesh>();
    info.mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    info.path = "Assets/_GameAssets/Models/chest.fbx";
    info.Calculate();
    EXPECT_EQ(info.vertexCount, 3);
    EXPECT_EQ(info.ToString(), "Models/chest.fbx [v:3]");
    // The count is stored, so Calculate has to run again after the mesh changes.
    info.mesh.reset();
    info.Calculate();
    EXPECT_EQ(info.vertexCount, 0);
}

}  // namespace
