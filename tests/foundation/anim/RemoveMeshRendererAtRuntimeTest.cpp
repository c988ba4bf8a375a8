/*
 * Checks that a component added beside a mesh filter and a mesh renderer strips both from the
 * object within one frame, while the object itself stays and can still be queried.
 */
#include "foundation/anim/RemoveMeshRendererAtRuntime.h"

#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class RemoveMeshRendererAtRuntimeTest : public TestWorld {};

TEST_F(RemoveMeshRendererAtRuntimeTest, AuthoringMeshesAreRemovedInTheGame) {
    auto* go = GameObject::Create("Marker");
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    go->AddComponent<RemoveMeshRendererAtRuntime>();
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(go->GetComponent<MeshFilter>(), nullptr);
}

}  // namespace
