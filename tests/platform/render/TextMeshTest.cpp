/*
 * Checks when a label rebuilds its mesh: setting an equal text costs nothing, a changed text costs
 * one rebuild, and ForceMeshUpdate adds one even without a change.
 */
#include "platform/render/TextMesh.h"

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class TextMeshTest : public TestWorld {};

TEST_F(TextMeshTest, OnlyAChangedTextRebuildsTheMesh) {
    auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    EXPECT_EQ(label->meshRebuildCount(), 0);
    label->SetText("3/10");
    label->SetText("3/10");
    EXPECT_EQ(label->meshRebuildCount(), 1);
    label->SetText("4/10");
    label->ForceMeshUpdate();
    EXPECT_EQ(label->meshRebuildCount(), 3);
    EXPECT_EQ(label->text(), "4/10");
}

}  // namespace
