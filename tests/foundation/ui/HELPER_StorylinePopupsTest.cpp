#include "foundation/ui/HELPER_StorylinePopups.h"

#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/scenes/StorylinePopupsTestContent.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/foundation/ui/ScreenTestWorld.h"

namespace {

class HELPER_StorylinePopupsTest : public ScreenTestWorld {
protected:
    // The scene and the prefab are registered before the screen opens, so both can be found by
    // name from then on. A failed ASSERT in here makes the framework skip the test body, so the
    // tests can use screen without checking it.
    void SetUp() override {
        ScreenTestWorld::SetUp();
        StorylinePopupsTestContent::RegisterScene();
        // A preview model for the won chest.
        eng::PrefabRegistry::Register(
            {"preview_chest_bronze", [] {
                 auto* go = eng::GameObject::Create("preview_chest_bronze");
                 auto* r = go->AddComponent<RenderTextureObjRenderer>();
                 // The camera is a child of the model, so it moves with it and is destroyed with
                 // it.
                 r->cam = eng::GameObject::Create("Cam", go->transform())->AddComponent<eng::Camera>();
                 return go;
             }});
        ASSERT_TRUE(OpenScreen(StorylinePopupsTestContent::kSceneName));
        RunFrames(2);
        screen = eng::FindObjectOfType<HELPER_StorylinePopups>();
        ASSERT_NE(screen, nullptr);
    }
    HELPER_StorylinePopups* screen = nullptr;
};

TEST_F(HELPER_StorylinePopupsTest, TheTestNodeShowsAsItIs) {
    EXPECT_FALSE(screen->IsAwardNode());
    screen->StartCoroutine(screen->ShowPopupCR());
    RunFrames(2);
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "A new friend!");
}

TEST_F(HELPER_StorylinePopupsTest, AWonConsumableShowsAsAnAwardWithItsPicture) {
    ASSERT_TRUE(screen->wonItem.IsConsumable());
    screen->StartCoroutine(screen->WonItemPopupCR());
    RunFrames(2);
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    // rfind with position 0 can match only at the start, so 0 means the title begins with
    // "Awarded: ".
    EXPECT_EQ(popup->textTitle->text.rfind("Awarded: ", 0), 0u);
    auto picture = eng::Texture::Find(popup->rawImage->texture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 128);
    EXPECT_EQ(screen->testNode.titleText, "A new friend!");  // the node itself is left as it was
    auto* model = eng::Find("preview_chest_bronze");
    ASSERT_NE(model, nullptr);
    // The model is placed far from the origin, away from the screen's own objects.
    EXPECT_EQ(model->transform()->position(), (eng::Vector3{1000, 10000, 0}));
}

TEST_F(HELPER_StorylinePopupsTest, AnItemThatIsNoConsumableShowsNothing) {
    // The type is changed before the routine starts, so the routine sees a non-consumable from its
    // first step.
    screen->wonItem.type = InventoryItemType::Special;
    screen->StartCoroutine(screen->WonItemPopupCR());
    RunFrames(2);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    // Only the prefab name changes here, and that alone turns the node into an award node; with
    // its original prefab the first test expects false.
    screen->testNode.popupPrefab = HELPER_StorylinePopups::kAwardPopupTemplate;
    EXPECT_TRUE(screen->IsAwardNode());
}

}  // namespace
