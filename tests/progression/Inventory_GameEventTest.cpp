/*
 * Checks the inventory panel of the current game event: its button, its time text and its progress
 * bar. Each case writes an event into the saved game and then shows the tab again, so that the
 * panel reads the new state. Pressing the view button marks the event as viewed and leads to the
 * event screen.
 */
#include "progression/Inventory_GameEvent.h"

#include <gtest/gtest.h>

#include "foundation/core/KXUtils.h"
#include "foundation/ui/GlobalUIController.h"
#include "progression/GameEventSys.h"
#include "tests/economy/InventoryTestWorld.h"
#include "tests/progression/SavedGameEvent.h"

namespace {

class Inventory_GameEventTest : public InventoryTestWorld {
protected:
    static void StartEvent(int numItems, int collected, GameEventState state) {
        StartSavedGameEvent(numItems, collected, state);
    }
    // Shows the tab again and gives the panel two frames to fill in. Call it after each StartEvent
    // and use the new pointer. It returns null if no panel is there.
    Inventory_GameEvent* Panel() {
        Screen()->ShowTab(1);
        RunFrames(2);
        auto panels = Panels<Inventory_GameEvent>();
        return panels.empty() ? nullptr : panels.front();
    }
};

TEST_F(Inventory_GameEventTest, TheButtonAndTimeReadTheEventsState) {
    ASSERT_NE(Open(0), nullptr);
    struct Case {
        GameEventState state;
        const char* button;
        const char* time;  // nullptr: a countdown
        bool buttonShown;
    };
    // A claimed event shows fixed text in place of a countdown and has no button. The initial
    // state hides the button too, though its text is still set to "--".
    for (const Case& c : {Case{GameEventState::Active_NotViewed, "START!", nullptr, true},
                          Case{GameEventState::Active_Viewed, "VIEW", nullptr, true},
                          Case{GameEventState::Won, "CLAIM PRIZE", nullptr, true},
                          Case{GameEventState::Lost, "GET BOOBY PRIZE", nullptr, true},
                          Case{GameEventState::Claimed, "", "Already Claimed", false},
                          Case{GameEventState::InitialState, "--", nullptr, false}}) {
        SCOPED_TRACE(c.button);
        StartEvent(10, 3, c.state);
        auto* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->buttonText->text, c.button);
        EXPECT_EQ(panel->buttonerView->gameObject()->activeSelf(), c.buttonShown);
        if (c.time) { EXPECT_EQ(panel->timeText->text, c.time); }
        EXPECT_EQ(panel->titleText->text, "Beach Party");
    }
    StartEvent(10, 3, GameEventState::Active_Viewed);
    // The same event shows two different countdowns: one still being played counts to the playable
    // end, just under 20 hours away, and a won one to the later end, just under 24.
    EXPECT_EQ(Panel()->timeText->text, "19:59:59") << "to the playable end";
    StartEvent(10, 10, GameEventState::Won);
    EXPECT_EQ(Panel()->timeText->text, "23:59:59") << "a won event's claim runs to the end";
}

TEST_F(Inventory_GameEventTest, TheObjectiveNeverPassesTheTargetAndViewStartsTheEventOnce) {
    ASSERT_NE(Open(0), nullptr);
    // Starts as not viewed with 14 of 10 items. Showing the panel brings the state up to date, so
    // it becomes Won, and the text and the bar stop at the target.
    StartEvent(10, 14, GameEventState::Active_NotViewed);
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GameVars::saveState.currentGameEvent.state, GameEventState::Won) << "the target was reached";
    EXPECT_EQ(panel->objectiveText->text, "Shells: 10 / 10");
    EXPECT_FLOAT_EQ(panel->objectiveFillImage->fillAmount(), 1);

    // Two of ten items keep the event active, so the press takes the viewing path and not the
    // claim.
    StartEvent(10, 2, GameEventState::Active_NotViewed);
    panel = Panel();
    panel->ViewPressed();
    EXPECT_EQ(GameVars::saveState.currentGameEvent.state, GameEventState::Active_Viewed);
    // The screen change takes some frames, so the test runs on until the new name is set.
    EXPECT_TRUE(RunUntil([] { return GlobalUIController::screenName == SystemConsts::scene_view_gameevent; }));
}

}  // namespace
