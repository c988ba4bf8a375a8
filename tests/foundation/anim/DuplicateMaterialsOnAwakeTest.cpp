/*
 * Checks a component that, on waking, gives a mesh renderer its own copy of a shared material. The
 * renderer it picks is the first one found in the loaded scenes, so the order in which the tests
 * create objects decides the result.
 */
#include "foundation/anim/DuplicateMaterialsOnAwake.h"

#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class DuplicateMaterialsOnAwakeTest : public TestWorld {};

TEST_F(DuplicateMaterialsOnAwakeTest, TheFirstMeshRendererOfTheScenesGetsItsOwnMaterial) {
    auto shared = std::make_shared<Material>("Standard");
    // Created before the object that carries the component, so the search meets this one first.
    auto* first = GameObject::Create("First")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    auto* own = GameObject::Create("Own");
    auto* ownRenderer = own->AddComponent<MeshRenderer>();
    ownRenderer->SetSharedMaterial(shared);
    {
        // The flag is read on waking, so it has to be set while the scope still holds that back.
        ConstructionScope scope;
        own->AddComponent<DuplicateMaterialsOnAwake>()->useMeshRenderers = true;
    }
    EXPECT_TRUE(Log::Contains("Duplicate Materials On Awake!"));
    EXPECT_NE(first->sharedMaterial(), shared);  // the first in the scenes, not its own object's
    EXPECT_EQ(ownRenderer->sharedMaterial(), shared);
}

TEST_F(DuplicateMaterialsOnAwakeTest, UnsetItDoesNothing) {
    auto shared = std::make_shared<Material>();
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    // useMeshRenderers keeps its default here, and with it unset neither the material nor the log
    // changes.
    r->gameObject()->AddComponent<DuplicateMaterialsOnAwake>();
    EXPECT_EQ(r->sharedMaterial(), shared);
    EXPECT_FALSE(Log::Contains("Duplicate Materials"));
}

}  // namespace
