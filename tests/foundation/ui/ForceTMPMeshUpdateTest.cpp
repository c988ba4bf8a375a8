/*
 * Checks that a label's mesh is rebuilt when its world scale changes and left alone on frames
 * where it does not.
 */
#include "foundation/ui/ForceTMPMeshUpdate.h"

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class ForceTMPMeshUpdateTest : public TestWorld {};

TEST_F(ForceTMPMeshUpdateTest, AChangeOfWorldScaleRebuildsTheText) {
    auto* parent = GameObject::Create("Node");
    auto* go = GameObject::Create("Label", parent->transform());
    auto* label = go->AddComponent<TextMesh>();
    go->AddComponent<ForceTMPMeshUpdate>();
    RunFrames(1);  // from (0, 0, 0) to its first scale
    EXPECT_EQ(label->meshRebuildCount(), 1);
    RunFrames(3);
    EXPECT_EQ(label->meshRebuildCount(), 1);
    // Only the parent is scaled: the label's local scale stays the same while its world scale goes
    // from 1 to 2.
    parent->transform()->localScale = {2, 2, 2};
    RunFrames(1);
    EXPECT_EQ(label->meshRebuildCount(), 2);
    EXPECT_EQ(Log::Count("Scale changed"), 2);
}

}  // namespace
