/*
 * Checks two services of the quest map's scene: taking over the cameras when it is shown from the
 * game, and dropping objects onto the ground by a ray. The tests build small worlds by hand, with
 * spare cameras or a sloping mesh, and need a frame to pass before they rely on the result.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "progression/UI_StandardQuestMapScene.h"
#include "tests/support/TestWorld.h"

using eng::GameObject;
using eng::Vector3;

namespace {
class MapSceneTest : public TestWorld {};
}  // namespace

TEST_F(MapSceneTest, InitFromGameLeavesOnlyTheMapCameraDrawingAllButTheTopLayer) {
    auto* other = GameObject::Create("UICamera")->AddComponent<eng::Camera>();
    // The camera is destroyed by InitFromGame, so it is watched through a Ref; the raw pointer
    // could not be tested afterwards.
    eng::Ref<eng::Camera> otherRef(other);
    auto* root = GameObject::Create("QuestMap");
    auto* map = root->AddComponent<UI_StandardQuestMapScene>();
    map->cam = GameObject::Create("MapCamera", root->transform())->AddComponent<eng::Camera>();
    map->InitFromGame();
    RunFrames(1);
    EXPECT_FALSE(otherRef);
    ASSERT_TRUE(map->cam);
    // Every layer bit is set except bit 31.
    EXPECT_EQ(map->cam->cullingMask, 0x7fffffff);
    EXPECT_EQ(eng::Camera::allCameras().size(), 1u);
}

TEST_F(MapSceneTest, DoRaycastDropsOntoTheGroundOrLeavesTheObjectWhereItIs) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-5, 0, -5}, {-5, 1, 5}, {5, 1, 5}, {5, 0, -5}});  // a ramp rising toward +z
    // The ramp rises by 1 over 10 units of z, so its height at z = 0 is 0.5. Its normal leans
    // toward -z by about 0.1, which the tilted object's up vector must follow.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject::Create("Ground")->AddComponent<eng::MeshCollider>()->sharedMesh = mesh;
    RunFrames(1);

    auto* flat = GameObject::Create("Node");
    flat->transform()->SetPosition({0, 3, 0});
    UI_StandardQuestMapScene::DoRaycast(flat, false);
    EXPECT_NEAR(flat->transform()->position().y, 0.5f, 1e-3f);
    // With false the object is only moved down and stays upright.
    EXPECT_NEAR(flat->transform()->up().y, 1, 1e-5f);

    auto* tilted = GameObject::Create("Dot");
    tilted->transform()->SetPosition({1, 3, 0});
    UI_StandardQuestMapScene::DoRaycast(tilted, true);
    EXPECT_LT(tilted->transform()->up().z, -0.05f) << "up along the ramp's normal";

    auto* away = GameObject::Create("OffTheMap");
    // The ramp ends at 5 in x and z, so the ray hits nothing here.
    away->transform()->SetPosition({50, 3, 50});
    UI_StandardQuestMapScene::DoRaycast(away, true);
    EXPECT_EQ(away->transform()->position(), (Vector3{50, 3, 50}));
}
