/*
 * Tests the storyline popup together with the node that feeds it its text. A node carries title,
 * body lines and an optional feature panel prefab; the popup takes one through its init calls,
 * places the panel, and types the body out over the following frames. The rate box is tested on
 * its own through a static call. Popups are built by hand with just the fields a test needs, so
 * every other field stays unset.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "progression/Storyline_FeatureOverlay.h"
#include "progression/StorylineNode.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UI_StorylinePopup_RateBox.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class StorylinePopupTest : public ProgressionTestWorld {};
}  // namespace

TEST(StorylineNodeTest, ClonesCarryTheirOwnBody) {
    StorylineNode authored;
    authored.titleText = "Dauber Unlocked";
    authored.text = {"first", "Second Line"};
    // The clone's title and body are changed afterwards and the authored node is read again, which
    // proves that the two share no text.
    StorylineNode copy = authored.Clone();
    copy.ResetBodyText();
    copy.AddBodyTextLine("only this");
    copy.SetTitleText("Star Unlocked");
    // Each body line ends with a line break, the last one included. A node without lines gives an
    // empty string, not a lone break.
    EXPECT_EQ(copy.BodyText(), "only this\n");
    EXPECT_EQ(copy.GetTitleText(), "Star Unlocked");
    EXPECT_EQ(authored.GetText(), (std::vector<std::string>{"first", "Second Line"}));
    EXPECT_EQ(StorylineNode{}.BodyText(), "");

    // The second argument makes the search ignore case: "second" finds "Second Line" only when it
    // is true.
    EXPECT_TRUE(authored.TitleOrBodyContains("second", true));
    EXPECT_FALSE(authored.TitleOrBodyContains("second", false));
    EXPECT_TRUE(authored.TitleOrBodyContains("Dauber", false));
    authored.shouldShowOnlyOnce = true;
    // The flag alone is not enough. A node shown only once also needs a unique ID, as it could not
    // be told from other nodes otherwise.
    EXPECT_FALSE(authored.IsValidForShowOnlyOnce());
    authored.uniqueID = "dauber_unlock";
    EXPECT_TRUE(authored.IsValidForShowOnlyOnce());
}

TEST_F(StorylinePopupTest, RatingMarksTheAppRatedAndSaves) {
    UI_StorylinePopup_RateBox::DoRateMePressed("Inventory");
    EXPECT_TRUE(GameVars::saveState.rateApp.beenRated);
    EXPECT_EQ(eng::Application::OpenedURL(), "market://details?id=" + eng::Application::identifier);
    // The file on disk shows that the press also saves; the flag checked above would be set in
    // memory either way.
    EXPECT_TRUE(std::filesystem::exists(SaveData::GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion)));
}

TEST_F(StorylinePopupTest, TheFeaturePanelLiesBehindThePopup) {
    eng::PrefabRegistry::Register({"test_feature_panel", [] {
                                       auto* go = eng::GameObject::Create("FeaturePanel");
                                       // The panel starts with an offset of -40 on purpose, so the
                                       // zero read below proves that the popup stretches it to its
                                       // own edge.
                                       go->AddComponent<eng::RectTransform>()->SetOffsetMax({-40, -40});
                                       go->AddComponent<Storyline_FeatureOverlay>();
                                       return go;
                                   }});
    auto* root = eng::GameObject::Create("Popup");
    root->AddComponent<eng::RectTransform>();
    auto* popup = root->AddComponent<UI_StorylinePopup>();
    // The blocker is the popup's first child before init. Finding the panel at index 0 afterwards
    // means it was moved in front of it in the sibling order, and earlier siblings are drawn
    // behind later ones.
    auto* blocker = eng::GameObject::Create("Blocker", root->transform());
    popup->blockerGO = blocker;
    StorylineNode node;
    node.featureOverlayPrefab = "test_feature_panel";
    popup->InitFromController(nullptr, node, nullptr);
    eng::Transform* first = root->transform()->GetChild(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "FeaturePanel");
    EXPECT_EQ(eng::AsRect(first)->offsetMax(), (eng::Vector2{0, 0}));
    // With a feature panel in place the blocker is switched off.
    EXPECT_FALSE(blocker->activeSelf());

    // Without a feature template the blocker stays.
    auto* plain = eng::GameObject::Create("Plain");
    plain->AddComponent<eng::RectTransform>();
    auto* plainPopup = plain->AddComponent<UI_StorylinePopup>();
    plainPopup->blockerGO = eng::GameObject::Create("Blocker", plain->transform());
    plainPopup->InitFromControllerCR(nullptr, StorylineNode{});
    EXPECT_TRUE(plainPopup->blockerGO->activeSelf());
}

TEST_F(StorylinePopupTest, TheBodyTypesItselfOut) {
    auto make = [](const char* name) {
        auto* root = eng::GameObject::Create(name);
        root->AddComponent<eng::RectTransform>();
        auto* popup = root->AddComponent<UI_StorylinePopup>();
        // The typewriter works on this text, so the popups here need it, unlike those in the test
        // above.
        popup->textInfo = eng::GameObject::Create("Info", root->transform())->AddComponent<eng::Text>();
        return popup;
    };
    StorylineNode node;
    node.text = {"Hello"};
    UI_StorylinePopup* popup = make("Popup");
    popup->InitFromController(nullptr, node, nullptr);
    EXPECT_EQ(popup->textInfo->text, "Hello\n");  // six units
    // The whole text is set at once, and typing only raises the count of visible characters. The
    // layout therefore does not shift while letters appear.
    EXPECT_EQ(popup->textInfo->maxVisibleCharacters, 0);
    // Typing starts after a pause, so nothing is visible yet at 0.45 seconds.
    RunSeconds(0.45f);
    EXPECT_EQ(popup->textInfo->maxVisibleCharacters, 0);
    std::vector<int> steps;
    for (int f = 0; f < 20; ++f) {
        RunFrames(1);
        // Only changes are recorded, so several frames on the same count give one entry, while a
        // step that skipped a letter would leave a gap in the list.
        if (steps.empty() || steps.back() != popup->textInfo->maxVisibleCharacters)
            steps.push_back(popup->textInfo->maxVisibleCharacters);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5}));  // never 6: the line break needs no step

    // Closed while typing: the typewriter just stops.
    UI_StorylinePopup* closing = make("Closing");
    node.text = {"A much longer body that is still typing when the popup goes"};
    closing->InitFromControllerCR(nullptr, node);
    RunSeconds(0.6f);
    closing->CloseIt();
    // The extra second gives a typewriter that still ran after the close time to touch the closed
    // popup and leave an error in the log.
    RunSeconds(1);
    EXPECT_FALSE(eng::Log::Contains("threw"));
}
