/*
 * Tests the prize wheel from its percent tables to the prize paid out. Percents become areas,
 * areas become 100 segments, and the stopping angle picks a segment and with it the prize. Some
 * tests set areas and angle by hand and call the calculation directly; others open the screen,
 * press its buttons and follow spin, upgrade purchase and award over time. Tuning, store and
 * inventory are prepared before the wheel opens, because the offer and the item to consume are
 * settled on the way in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/CatalogSys.h"
#include "economy/InventorySys.h"
#include "foundation/ui/Buttoner.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"
#include "sidegames/WheelOfFortuneController.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

using Outcome = svc::store::LocalStore::PurchaseOutcome;

class WheelOfFortuneControllerTest : public FunfairTestWorld {
protected:
    static WheelOfFortuneController* Wheel() { return eng::FindObjectOfType<WheelOfFortuneController>(); }
    // A failed assertion in here leaves only this helper, and the calling test runs on, so later
    // failures in that test may just follow from this one.
    void OpenWheel() {
        ASSERT_TRUE(OpenScreen(SystemConsts::scene_wheel_of_fortune));
        GlobalUIController::screenName = SystemConsts::scene_wheel_of_fortune;
        RunUntil([] { return Wheel() && Wheel()->canUpdate; }, 120);
        ASSERT_NE(Wheel(), nullptr);
        RunSeconds(1);  // the loading curtain lifts
    }
    // An unset reference counts as not shown, and so does a button whose parent is inactive.
    static bool Shown(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }
    static LootBoxItemDef Item(const std::string& id, int percent) {
        LootBoxItemDef item;
        item.id = id;
        item.amount = 10;
        item.spinnerPercentChance = percent;
        return item;
    }
    // Areas of the first wheel straight from percents.
    static void Areas(WheelOfFortuneController* w, std::vector<int> percents) {
        WOF_Wheel& wheel = w->GetWheel(0);
        wheel.areaDefs.clear();
        for (size_t i = 0; i < percents.size(); ++i)
            wheel.areaDefs.push_back(
                {Item("p" + std::to_string(i), percents[i]).CreateWinDef(0), static_cast<int>(i), percents[i]});
        w->BuildSegList(0);
    }
    // A quick spin: a short wait, then hard braking.
    static void QuickSpin(WheelOfFortuneController* w) {
        // Equal limits leave no room for chance in the wait.
        w->waitTimeMin = w->waitTimeMax = 0.1f;
        w->slowdownFriction = 1000;
    }
};

}  // namespace

TEST_F(WheelOfFortuneControllerTest, PercentsMakeOneSegmentEachWithTheCardInTheMiddleOfItsArea) {
    OpenWheel();
    auto* w = Wheel();
    Areas(w, {25, 25, 50});
    const WOF_Wheel& wheel = w->GetWheel(0);
    ASSERT_EQ(wheel.segDefList.size(), 100u);
    std::vector<int> borders;
    for (size_t i = 0; i < wheel.segDefList.size(); ++i)
        if (wheel.segDefList[i].hasBorder) borders.push_back(static_cast<int>(i));
    EXPECT_EQ(borders, (std::vector<int>{0, 25, 50}));
    // Each card sits at the area's start plus half its size in whole numbers: 0 + 12, 25 + 12 and
    // 50 + 25.
    EXPECT_EQ(wheel.iconSegIndexList, (std::vector<int>{12, 37, 75}));
    // The shipped wheels are whole: 100 segments and one card per prize.
    w->currentWheelIndex = 0;
    w->BuildSegments(0);
    EXPECT_EQ(w->GetWheel(0).segGOList.size(), 100u);
}

TEST_F(WheelOfFortuneControllerTest, TheStoppingAngleDecidesTheSegment) {
    OpenWheel();
    auto* w = Wheel();
    w->canUpdate = false;
    Areas(w, {25, 25, 50});
    const struct {
        float angle;
        int segment;
    } cases[] = {{361, 0}, {359.9f, 99}, {0, 0}, {90, 25}, {3.5f, 0}, {3.7f, 1}};
    for (const auto& c : cases) {
        w->spinAng = c.angle;
        w->CaclulateSeg();
        EXPECT_EQ(w->currentSegment, c.segment) << c.angle;
    }
    // 100 / 3.6 is 27.7, so segment 27, which lies in the second area: that one starts at 25 and
    // carries p1.
    w->spinAng = 100;
    w->CaclulateSeg();
    EXPECT_EQ(w->GetStartOfCurrentSegment(), 25);
    EXPECT_EQ(w->currentLootBoxItem->itemDef.id, "p1");
}

TEST_F(WheelOfFortuneControllerTest, ASingleWholeAreaNeverTicksAndAlwaysWins) {
    OpenWheel();
    auto* w = Wheel();
    w->canUpdate = false;
    Areas(w, {100});
    // Two full turns in steps that are no multiple of 3.6 degrees, so the samples fall at varying
    // places within the segments and past the wrap at 360.
    for (float a = 0; a < 720; a += 7.3f) {
        w->spinAng = a;
        w->CaclulateSeg();
        EXPECT_EQ(w->currentSegType, 0);
        EXPECT_EQ(w->GetStartOfCurrentSegment(), 0);
        EXPECT_EQ(w->currentLootBoxItem->itemDef.id, "p0");
    }
}

TEST_F(WheelOfFortuneControllerTest, BrakingTurnsTheWheelByTheSumOfItsSlowingSteps) {
    OpenWheel();
    auto* w = Wheel();
    w->spinVel = 100;
    w->spinFriction = 100;
    const float start = w->spinAng;
    RunUntil([w] { return w->state == 1; }, 50, 0.1f);
    // With steps of 0.1 seconds the speed drops by 10 before each move, so the turn is 0.1 * (90 +
    // 80 + ... + 10) = 45. Moving before slowing would give 55, so this pins the order of the two.
    EXPECT_NEAR(w->spinAng - start, 45, 0.01f);
}

TEST_F(WheelOfFortuneControllerTest, TheStopConsumesTheSpinnerAwardsThePrizeAndOffersQuitTwoSecondsLater) {
    backend->GrantItem(player, "spinner.standard");
    bool cached = false;
    // The grant changes the backend only; the local inventory has to be downloaded again before
    // the wheel can find the item there.
    PlayFabHelper::DownloadUserInventoryAndCache_Timed([&cached] { cached = true; }, true);
    RunUntil([&cached] { return cached; });
    // Both fields are set before the wheel opens, since it takes the item to consume from them on
    // entry. The next test leaves them alone and gets an empty id.
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::inventoryItemIDToPerformActionOn = "spinner.standard";
    OpenWheel();
    auto* w = Wheel();
    EXPECT_EQ(w->itemInventoryID, "spinner.standard");
    RunUntil([w] { return Shown(w->buttonSpin); }, 1200);
    QuickSpin(w);
    ASSERT_TRUE(eng::ui::Click(w->buttonSpin->gameObject()));
    ASSERT_TRUE(w->spinPressed);
    ASSERT_TRUE(RunUntil([w] { return w->state == 1; }, 600));
    // The prize and its popup come with the frame after the wheel has stopped.
    RunFrames(1);
    ASSERT_TRUE(w->currentLootBoxItem.has_value());
    EXPECT_NE(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(), nullptr);
    EXPECT_FALSE(Shown(w->buttonQuit));
    RunSeconds(1.9f);
    EXPECT_FALSE(Shown(w->buttonQuit));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shown(w->buttonQuit));
    // Pending work is given time to finish before the backend's own list is read.
    Settle();
    const auto inventory = backend->Inventory(player);
    EXPECT_TRUE(std::none_of(inventory.begin(), inventory.end(), [](const auto& i) {
        // An entry without a use count is taken as one use left and fails the check, while an
        // entry that stays listed with zero uses passes.
        return i.ItemId == "spinner.standard" && i.RemainingUses.value_or(1) > 0;
    })) << "the spinner is used up on the backend";
}

TEST_F(WheelOfFortuneControllerTest, EnteredWithoutNavigationItConsumesNothing) {
    backend->GrantItem(player, "spinner.standard");
    OpenWheel();
    EXPECT_TRUE(Wheel()->itemInventoryID.empty());
}

TEST_F(WheelOfFortuneControllerTest, ACertainOfferReadsItsPriceWithoutTheSash) {
    // At 100 percent the offer doesn't depend on a draw, so the test can count on the button.
    PublishedTuning().spinner_upgrade_percent_chance = 100;
    ASSERT_TRUE(InitStore());
    OpenWheel();
    auto* w = Wheel();
    ASSERT_TRUE(RunUntil([w] { return Shown(w->buttonSpin); }, 1200));
    EXPECT_TRUE(Shown(w->buttonUpgrade));
    EXPECT_EQ(w->buttonUpgradeText->text, "Upgrade for " + IAP::Inst()->GetLocalizedPrice("upgrade.superspinner"));
    // Needed beside the comparison above, which would also hold if both sides fell back to the
    // undefined price.
    EXPECT_NE(w->buttonUpgradeText->text, "Upgrade for $undefined");
    EXPECT_FALSE(w->upgradeSashGO->activeSelf()) << "the sash is for rare offers";
}

TEST_F(WheelOfFortuneControllerTest, AStoreThatIsNotReadyOffersAnUndefinedPriceAndFailsTheBuy) {
    PublishedTuning().spinner_upgrade_percent_chance = 100;
    // No catalog, so the store never becomes ready.
    CatalogSys::ClearCatalog();
    backend->InjectFault("GetCatalogItems", svc::backend::Fault::ConnectionLost(), kAlways);
    OpenWheel();
    auto* w = Wheel();
    ASSERT_TRUE(RunUntil([w] { return Shown(w->buttonSpin); }, 1200));
    ASSERT_TRUE(Shown(w->buttonUpgrade));
    EXPECT_EQ(w->buttonUpgradeText->text, "Upgrade for $undefined");
    ASSERT_TRUE(eng::ui::Click(w->buttonUpgrade->gameObject()));
    RunFrames(3);
    EXPECT_FALSE(Shown(w->buttonUpgrade));
    EXPECT_FALSE(w->purchasePending);
    // Time enough for a wrongly started move to the second wheel to show.
    RunSeconds(9);
    EXPECT_EQ(w->currentWheelIndex, 0) << "the first wheel stays";
    EXPECT_FALSE(w->movingToNewWheel);
}

TEST_F(WheelOfFortuneControllerTest, AConfirmedUpgradeGlidesToTheSuperWheelAndSpinWaitsForIt) {
    PublishedTuning().spinner_upgrade_percent_chance = 100;
    ASSERT_TRUE(InitStore());
    // The purchase stays open until the test answers it, which gives a moment to look at the wheel
    // in between.
    services.store->ScriptPurchase(Outcome::Hold());
    OpenWheel();
    auto* w = Wheel();
    ASSERT_TRUE(RunUntil([w] { return Shown(w->buttonUpgrade); }, 1200));
    ASSERT_TRUE(eng::ui::Click(w->buttonUpgrade->gameObject()));
    RunFrames(2);
    EXPECT_TRUE(w->purchasePending);
    w->SpinPressed();
    EXPECT_FALSE(w->spinPressed) << "no spin while the purchase is unanswered";
    services.store->AnswerHeld(Outcome::Succeed());
    ASSERT_TRUE(RunUntil([w] { return w->movingToNewWheel; }, 600));
    EXPECT_FALSE(Shown(w->buttonUpgrade));
    // The glide takes no longer than this, and the spin below is started only after it has ended.
    RunSeconds(1.1f);
    EXPECT_FALSE(w->movingToNewWheel);
    EXPECT_EQ(w->currentWheelIndex, 1);
    QuickSpin(w);
    w->SpinPressed();
    RunUntil([w] { return w->state == 1; }, 600);
    RunFrames(1);
    const auto& super = w->GetWheel(1).winDefs;
    ASSERT_TRUE(w->currentLootBoxItem.has_value());
    // Prizes are matched by id against the second wheel's list, since the segment that wins is not
    // fixed here.
    EXPECT_TRUE(std::any_of(super.begin(), super.end(), [w](const LootBoxWinDef& d) {
        return d.itemDef.id == w->currentLootBoxItem->itemDef.id;
    })) << "the prize is the super wheel's";
}

TEST_F(WheelOfFortuneControllerTest, OnlyTablesOfWholePercentsMakeAWheel) {
    struct Case {
        std::vector<int> percents;
        bool sound;
    };
    // A table is sound when its percents add up to 100 and each is at least 1. {100, 0} and {101,
    // -1} have the right sum and still fail, because an area can't be empty or negative.
    const Case cases[] = {{{25, 25, 50}, true}, {{100}, true}, {{50, 49}, false}, {{50, 51}, false},
                          {{100, 0}, false},    {{}, false},   {{101, -1}, false}};
    for (const Case& c : cases) {
        LootBoxTypeDefInner table;
        for (int p : c.percents) table.items.push_back(Item("x", p));
        EXPECT_EQ(!WheelOfFortuneController::WheelTableProblem(table).has_value(), c.sound) << c.percents.size();
    }
}

TEST_F(WheelOfFortuneControllerTest, ABackendTableThatCantMakeAWheelLeavesTheBuiltInOne) {
    LootBoxTypeDef table;
    table.inner.id = "wheel";
    table.inner.items = {Item("a", 60), Item("b", 40)};
    table.innerFromServer = table.inner;
    table.innerFromServer->items = {Item("a", 90), Item("b", 40)};
    // Addresses are compared, so this also shows that a reference into the table comes back and
    // not a copy. The backend's 90 + 40 = 130 is refused here; 70 + 30 below is taken.
    EXPECT_EQ(&WheelOfFortuneController::UsableContents(table), &table.inner);
    table.innerFromServer->items = {Item("a", 70), Item("b", 30)};
    EXPECT_EQ(&WheelOfFortuneController::UsableContents(table), &*table.innerFromServer);
}
