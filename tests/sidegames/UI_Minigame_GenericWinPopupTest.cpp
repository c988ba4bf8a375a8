/*
 * Starts a win popup from the balloon cannon and steps through its life: the amount is set at
 * once, the content appears on the third frame, and the popup is gone about three seconds later.
 */
#include <gtest/gtest.h>

#include "sidegames/UI_Minigame_GenericWinPopup.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {
class UI_Minigame_GenericWinPopupTest : public BalloonCannonWorld {};
}  // namespace

TEST_F(UI_Minigame_GenericWinPopupTest, ShowsItsContentAfterThreeFrameEndsAndGoesThreeSecondsLater) {
    LootBoxWinDef win;
    win.itemDef.currencyType = CurrencyType::Coins;
    win.winAmount = 40;
    Cannon()->StartWinPopup(win);
    auto* popup = eng::FindObjectOfType<UI_Minigame_GenericWinPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->amountText->text, "40");
    EXPECT_FALSE(popup->innerGO->activeSelf());
    RunFrames(2);
    EXPECT_FALSE(popup->innerGO->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(popup->innerGO->activeSelf());
    // The two waits stand on both sides of the limit: still there at 2.9 seconds, gone by 3.1.
    RunSeconds(2.9f);
    EXPECT_NE(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(true), nullptr);
}
