/*
 * Drives the game event screen against a saved event in a chosen state and checks what it shows
 * and what a claim pays. Each test first saves an event with its item count and state, then opens
 * the screen, since the screen reads the event as it comes up. Claims go through ClaimPressed, and
 * their effects are checked in four places: the save file, the test backend's inventory, the
 * badges and the story popup. Prizes are mostly counted against a number taken before the claim,
 * so a double payment shows up as one too many.
 */
#include "progression/UI_View_GameEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/KXUtils.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/media/ImageCache.h"
#include "platform/render/ImageCodec.h"
#include "progression/BadgesSys.h"
#include "progression/GameEventSys.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/GameEventContent.h"
#include "tests/economy/InventoryTestWorld.h"
#include "tests/progression/SavedGameEvent.h"
#include "tests/support/RunData.h"

namespace {

using svc::backend::Fault;

class UI_View_GameEventTest : public InventoryTestWorld {
protected:
    void SetUp() override {
        InventoryTestWorld::SetUp();
        GameEventContent::RegisterScene();
    }
    static void StartEvent(int numItems, int collected, GameEventState state) {
        StartSavedGameEvent(numItems, collected, state);
    }
    // The event's pictures as the image cache keeps them.
    static void CachePictures() {
        // The pixel list has to fill the picture: 8 x 6 needs 48 colours here, and the 4 x 4 icon
        // below needs 16.
        const auto jpeg = eng::ImageCodec::EncodeJpeg({8, 6, false, std::vector<eng::Color32>(48)}, 80);
        for (const char* f : {"intro", "won", "lost"})
            ImageCache::WriteFileNow(std::string("beach_gameevent_") + f + ".jpg", GameEventDef::gameEvents, jpeg);
        ImageCache::WriteFileNow("beach_gameevent_icon.png", GameEventDef::gameEvents,
                                 eng::ImageCodec::EncodePng({4, 4, true, std::vector<eng::Color32>(16)}));
    }
    // Returns null when the scene does not open or holds no such screen, so callers assert on the
    // result before using it. The 30 frames give the screen time to fill in its texts and
    // pictures.
    UI_View_GameEvent* Open() {
        ScreenTransfer::hasComeFromUI = true;
        if (!OpenScreen(SystemConsts::scene_view_gameevent)) return nullptr;
        RunFrames(30);
        return eng::FindObjectOfType<UI_View_GameEvent>();
    }
    // One active bar button is enough for true, so a false result means that the whole bar is
    // down.
    static bool BarButtonsShown(UI_View_GameEvent* screen) {
        for (auto* b : screen->genericUI->StandardButtons(true))
            if (b->gameObject()->activeSelf()) return true;
        return false;
    }
    int Owned(const std::string& id) {
        int n = 0;
        // An item with no use count stands for one piece, while a stack counts by its remaining
        // uses: a stack of 3 plus one uncounted item gives 4.
        for (const auto& i : backend->Inventory(player)) n += i.ItemId == id ? i.RemainingUses.value_or(1) : 0;
        return n;
    }
    // Looks at the whole parent chain, so a button inside a hidden panel is not shown. An unset
    // reference also counts as not shown.
    static bool Shown(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(UI_View_GameEventTest, TheScreenReadsTheEventsState) {
    CachePictures();
    struct Case {
        GameEventState state;
        const char* story;
        const char* item;
        bool decided;  // the claim is up and the bars are down
    };
    // Won and Lost swap the item line for a story and put the claim up. Claimed goes back to the
    // item line but has no story, and so no large picture either.
    for (const Case& c : {Case{GameEventState::Active_Viewed, "Collect shells", "Retrieve 10 Shells", false},
                          Case{GameEventState::Won, "You found them all", "", true},
                          Case{GameEventState::Lost, "The tide came in", "", true},
                          Case{GameEventState::Claimed, "", "Retrieve 10 Shells", false}}) {
        SCOPED_TRACE(c.story);
        // The won event holds 14 shells for a goal of 10, and the text must still read 10 / 10:
        // the shown count stops at the goal.
        StartEvent(10, c.state == GameEventState::Won ? 14 : 3, c.state);
        auto* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->titleText->text, "Special Event: Beach Party");
        EXPECT_EQ(screen->storyText->text, c.story);
        EXPECT_EQ(screen->itemText->text, c.item);
        EXPECT_EQ(screen->objectiveText->text, c.state == GameEventState::Won ? "Shells: 10 / 10" : "Shells: 3 / 10");
        EXPECT_EQ(Shown(screen->buttonClaim), c.decided);
        EXPECT_EQ(BarButtonsShown(screen), !c.decided);
        EXPECT_TRUE(screen->rawImage_item->enabled()) << "the icon arrived";
        EXPECT_EQ(screen->rawImage_picture->enabled(), c.state != GameEventState::Claimed);
    }
}

TEST_F(UI_View_GameEventTest, WonPaysTheWinItemAndBadgeOnceSavedBeforeTheChest) {
    StartEvent(10, 10, GameEventState::Won);
    const std::string win = "chest_large";
    const int owned = Owned(win);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Ties the prize the screen will pay to the id counted above; with another prize the count
    // below would prove nothing.
    ASSERT_EQ(screen->winItem.uniqueIDString, win);
    screen->ClaimPressed();
    EXPECT_FALSE(Shown(screen->buttonClaim));
    EXPECT_TRUE(BarButtonsShown(screen));
    // The second press comes before a single frame has run, so the claim itself must have changed
    // the state by then to keep this press from paying again.
    screen->ClaimPressed();
    SaveState_GameVars saved;
    // Reads the file on disk with no frames run since the presses, which proves that the claim is
    // saved inside ClaimPressed and not at some later moment.
    ASSERT_TRUE(ReadSaveFile(dataDir, saved));
    EXPECT_EQ(saved.currentGameEvent.state, GameEventState::Claimed) << "saved at the claim";
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 120));
    // The popup can be up before everything under way has finished, so the inventory is counted
    // only after settling.
    Settle();
    EXPECT_EQ(Owned(win), owned + 1) << "one grant";
    const SaveData_Badge* badge = BadgesSys::GetBadge(BadgeType::GameEvent, "beach");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->amount, 1);
}

// The grant's reply is lost after the backend granted: the writer resends under the same request,
// so the prize is there once, and the claim stands.
TEST_F(UI_View_GameEventTest, ALostGrantReplyPaysTheBoobyPrizeOnce) {
    StartEvent(10, 4, GameEventState::Lost);
    const std::string booby = "chest_small";
    const int owned = Owned(booby);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Set once the screen is open, right before the press, so that the grant made by the claim is
    // the one that loses its reply.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, Fault::ReplyLost());
    screen->ClaimPressed();
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 120));
    // Leaves time for the resend. Counting sooner could miss a second grant that arrives late.
    RunSeconds(20);
    Settle();
    EXPECT_EQ(Owned(booby), owned + 1);
    EXPECT_EQ(Owned("chest_large"), 0);
    EXPECT_EQ(GameVars::saveState.currentGameEvent.state, GameEventState::Claimed);
    EXPECT_EQ(BadgesSys::GetBadge(BadgeType::GameEvent, "beach"), nullptr) << "no badge for a lost event";
}

TEST_F(UI_View_GameEventTest, AClaimInAnyOtherStatePaysNothing) {
    for (GameEventState state : {GameEventState::Active_Viewed, GameEventState::Claimed}) {
        StartEvent(10, 3, state);
        auto* screen = Open();
        ASSERT_NE(screen, nullptr);
        // Keeps the count at 3 of 10 right up to the press, so the event cannot pass for a
        // completed one.
        GameVars::saveState.currentGameEvent.numCurrency = 3;
        screen->ClaimPressed();
        Settle();
        EXPECT_EQ(GameVars::saveState.currentGameEvent.state, state);
        EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    }
    EXPECT_EQ(Owned("chest_large") + Owned("chest_small"), 0);
}

}  // namespace
