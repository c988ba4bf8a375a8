#include <gtest/gtest.h>

#include "backend/SystemConsts.h"
#include "economy/Inventory_Scratchcard.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/UILoader.h"
#include "sidegames/ScratchcardViewerController.h"
#include "sidegames/scenes/ScratchcardsContent.h"
#include "tests/economy/StoreTestWorld.h"

namespace {

class ScratchcardViewerControllerTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        ScratchcardsContent::RegisterScene();
    }
    static ScratchcardViewerController* Screen() { return eng::FindObjectOfType<ScratchcardViewerController>(); }
};

TEST_F(ScratchcardViewerControllerTest, EmbedsThePanelWhoseOpenButtonsSwitchTheKindInPlace) {
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::premium_scratchcards = true;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_scratchcards));
    Settle();
    // The loading curtain takes every touch until it has gone, as it does for a player.
    ASSERT_TRUE(RunUntil([] { return !eng::FindObjectOfType<UILoader>()->IsShowing(); }, 120));
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->panel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isInScratchcardScreen);
    EXPECT_EQ(panel->amountText->text, "x0");
    EXPECT_EQ(screen->kindText->text, "Premium Scratch Cards");
    EXPECT_TRUE(panel->buttonerOpen->gameObject()->activeSelf());
    EXPECT_TRUE(panel->buttonerOpenPremium->gameObject()->activeSelf());

    ASSERT_TRUE(eng::ui::Click(panel->buttonerOpen->gameObject()));
    Settle();
    EXPECT_FALSE(ScreenTransfer::premium_scratchcards);
    EXPECT_EQ(screen->kindText->text, "Scratch Cards");
    EXPECT_EQ(Screen(), screen) << "still the same screen";

    ASSERT_TRUE(InitStore());
    ASSERT_TRUE(eng::ui::Click(panel->buttonerOpenPremium->gameObject()));
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuyPremium->gameObject()));
    ASSERT_TRUE(RunUntil([screen] { return screen->numOwned == 5; }));
    EXPECT_EQ(screen->ownedText->text, "Owned: 5");
    EXPECT_EQ(screen->kindText->text, "Premium Scratch Cards");
}

}  // namespace
