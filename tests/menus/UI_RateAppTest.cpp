/*
 * Calls the rating prompt's test repeatedly and checks at which counts a storyline popup appears,
 * with which texts, and when the counter stops. The count is kept in the save state, so one run of
 * twelve calls passes both entries, at 3 and at 10. TestOnce closes the popup it found, so the
 * next call starts with none.
 */
#include "menus/UI_RateApp.h"

#include <gtest/gtest.h>

#include "bingo/BingoLinks.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class RateAppTest : public MenusTestWorld {
protected:
    void SetUp() override {
        MenusTestWorld::SetUp();
        // The game screen's reference holder, with a generic UI to show the prompt on.
        UI_GenericSetup* ui = AddPlainScreenSetup();
        ui->InitFromController();
        auto* links = eng::GameObject::Create("BingoGame")->AddComponent<BingoLinks>();
        links->genericUI = ui;
        rate = eng::GameObject::Create("RateApp")->AddComponent<UI_RateApp>();
        rate->rateAppNode = "Storyline_RateApp";
        RunFrames(1);
    }
    // The prompt's title and body after one test, then the prompt closed; empty when none showed.
    std::string TestOnce() {
        rate->Test();
        RunFrames(2);
        auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
        if (!popup) return "";
        // The texts are copied first because the node goes with its popup. The popup is then
        // destroyed at once, not at the end of the frame, so the next search cannot find it.
        const std::string shown = popup->node.GetTitleText() + "|" + popup->node.BodyText();
        eng::DestroyImmediate(popup->gameObject());
        return shown;
    }
    UI_RateApp* rate = nullptr;
};

TEST_F(RateAppTest, ThePromptShowsAtTheEntriesCountsOnlyAndNoMoreOnceRated) {
    for (int test = 1; test <= 12; ++test) {
        const std::string shown = TestOnce();
        if (test == 3)
            EXPECT_EQ(shown, "Enjoying Tollymere Bingo?|Tell us how you like it with a quick rating.\n");
        else if (test == 10)
            EXPECT_EQ(shown, "Still having fun?|A rating helps other players find the game.\n");
        else
            EXPECT_EQ(shown, "") << test;
    }
    // Calls that show nothing count as well, so twelve calls give 12.
    EXPECT_EQ(GameVars::saveState.rateApp.numRateAppStarts, 12);
    GameVars::saveState.rateApp.beenRated = true;
    EXPECT_EQ(TestOnce(), "");
    EXPECT_EQ(GameVars::saveState.rateApp.numRateAppStarts, 12) << "the counter stops once rated";
    EXPECT_TRUE(rate->rateAppNode->GetText().empty()) << "the template is copied, never changed";
}

}  // namespace
