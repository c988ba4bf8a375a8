#include "progression/SelfieCam.h"

#include <gtest/gtest.h>

#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "platform/engine/Scene.h"
#include "progression/scenes/PhotosContent.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

class SelfieCamTest : public ProgressionTestWorld {
protected:
    // The model is registered under whatever prefab name the selected avatar item carries, so a
    // selected avatar has to exist first. The rig then finds this model when it asks for that
    // prefab.
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        PhotosContent::RegisterScene();
        const ShopItemDef* avatar = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Avatar);
        ASSERT_NE(avatar, nullptr);
        // A model that brings a preview camera of its own.
        eng::PrefabRegistry::Register(
            {avatar->threeDeePrefab, [] {
                 // One camera sits on the model's root and one on a child, so stripping only the
                 // root or only the children would leave one behind.
                 auto* model = eng::GameObject::Create("Model");
                 model->AddComponent<eng::Camera>();
                 eng::GameObject::Create("Preview", model->transform())->AddComponent<eng::Camera>();
                 eng::GameObject::Create("Body", model->transform());
                 return model;
             }});
        rig = eng::Instantiate(eng::PrefabRegistry::Get("selfieCam"))->GetComponent<SelfieCam>();
        ASSERT_NE(rig, nullptr);
    }
    // Each position and rotation differs from the others, so a value applied to the wrong
    // transform shows up in the checks.
    static SelfieCamDef Spot() {
        SelfieCamDef def;
        def.pos = {1, 2, 3};
        def.rot = {0, 90, 0};
        def.cameraLocalPos = {0, 1.5f, -4};
        def.cameraLocalRot = {10, 0, 0};
        def.avatarLocalPos = {0.5f, 0, 0};
        def.avatarLocalRot = {0, 180, 0};
        def.titleText = "Sandy Cove";
        return def;
    }
    SelfieCam* rig = nullptr;
};

TEST_F(SelfieCamTest, ASpotPosesTheRigAndPutsTheAvatarInWithoutItsCameras) {
    rig->InitFromController(Spot());
    EXPECT_EQ(rig->transform()->position(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(rig->camTransform->localPosition, (eng::Vector3{0, 1.5f, -4}));
    EXPECT_EQ(rig->avatarTransform->localPosition, (eng::Vector3{0.5f, 0, 0}));
    EXPECT_EQ(rig->titleText->text(), "Sandy Cove");
    ASSERT_NE(rig->avatarGO.Get(), nullptr);
    EXPECT_EQ(rig->avatarGO->transform()->parent(), rig->avatarTransform.Get());
    // The true argument takes in inactive objects too, so a camera that was merely hidden would
    // still be found.
    EXPECT_TRUE(rig->avatarGO->GetComponentsInChildren<eng::Camera>(true).empty());
    EXPECT_EQ(rig->GetComponentsInChildren<eng::Camera>(true).size(), 2u) << "the rig's own two";
    // InitFromController has already put a model in. A child count of 1 after this second call
    // proves that the new model replaces the old one and does not pile up beside it.
    rig->SetShopAvatar();
    EXPECT_EQ(rig->avatarTransform->childCount(), 1) << "the old model goes";
}

TEST_F(SelfieCamTest, PanAndZoomAddToTheCameraAsItWasSetUp) {
    // The camera gets its angles and field of view before the rig is initialised, because these
    // are the base that the offsets are added to.
    rig->cam->transform()->localRotation = eng::Quaternion::Euler(-10, 20, 0);
    rig->cam->fieldOfView = 50;
    rig->InitFromController(Spot());
    rig->SetCamPanAndZoomOffset({5, -3}, -8);
    RunFrames(1);
    const eng::Vector3 e = rig->cam->transform()->localEulerAngles();
    // Euler angles read back in the range 0 to 360, so -10 comes out as 350 and the pan's -3 makes
    // 347. The other axis is 20 + 5 = 25, and the field of view is 50 - 8 = 42.
    EXPECT_NEAR(e.x, 350 - 3, 1e-2) << "-10 read as 350, plus the pan's y";
    EXPECT_NEAR(e.y, 25, 1e-2);
    EXPECT_NEAR(rig->cam->fieldOfView, 42, 1e-4);
    // A zero offset brings back 50, which shows that offsets replace each other and are measured
    // from the base; if they added up, the view would stay at 42.
    rig->SetCamPanAndZoomOffset({}, 0);
    RunFrames(1);
    EXPECT_NEAR(rig->cam->fieldOfView, 50, 1e-4);
}

TEST_F(SelfieCamTest, BothCamerasRenderIntoTheTarget) {
    auto target = std::make_shared<eng::RenderTexture>(64, 64, 24);
    // Both cameras must share the one target, or the canvas part would be missing from the
    // rendered picture. GetMainCam still answers with the scene camera, not the canvas one.
    rig->SetCamRT(target);
    EXPECT_EQ(rig->cam->targetTexture, target);
    EXPECT_EQ(rig->canvasCam->targetTexture, target);
    EXPECT_EQ(rig->GetMainCam(), rig->cam.Get());
}

TEST_F(SelfieCamTest, UpdateToDefReadsTheMapFromTheActiveSceneName) {
    struct Case {
        const char* scene;
        GameplayMode mode;
        int sceneNumber;
    };
    const Case cases[] = {{"scene_forest_quest_map2", GameplayMode::ForestQuest, 2},
                          {"scene_candy_quest_map3", GameplayMode::CandyQuest, 3},
                          {"scene_island_quest_map1", GameplayMode::IslandQuest, 1}};
    for (const Case& c : cases) {
        eng::SceneRegistry::Register(c.scene, [] { eng::GameObject::Create("Map"); });
        ASSERT_TRUE(OpenScreen(c.scene));
        // A fresh rig is made after each scene opens, because UpdateToDef takes the scene name,
        // mode and map number from the scene that is active at that moment. The rig from SetUp
        // plays no part here.
        auto* placed = eng::Instantiate(eng::PrefabRegistry::Get("selfieCam"))->GetComponent<SelfieCam>();
        placed->transform()->SetPosition({4, 5, 6});
        placed->UpdateToDef();
        EXPECT_EQ(placed->internalDef.sceneName, c.scene);
        EXPECT_EQ(placed->internalDef.gameplayMode, c.mode) << c.scene;
        EXPECT_EQ(placed->internalDef.unlockSceneNumber, c.sceneNumber) << c.scene;
        EXPECT_EQ(placed->internalDef.pos, (eng::Vector3{4, 5, 6}));
    }
}

}  // namespace
