/*
 * Checks the life of a timed game event against the server clock: when it exists, when items still
 * count, and when it turns to won or lost. The fixture stores one event in the saved game, and the
 * tests move the clock or write the saved state directly before calling the system. Adding items
 * tests the target at once, while the update call settles the state after time has passed. The
 * last test covers picture names and the badge given for an event.
 */
#include <gtest/gtest.h>

#include "foundation/core/KXUtils.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "progression/BadgesSys.h"
#include "progression/GameEventSys.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

// An event running from an hour ago; playable for 10 more minutes, over in 20; 10 items to win.
class GameEventSysTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        // The clock is set before the event is made, because its three times are all offsets from
        // kServerNow.
        SetServerNow(kServerNow);
        GameEventDef def;
        def.uniqueID = "run-7";
        def.eventID = "pumpkins";
        def.numItems = 10;
        def.startTimeUnix = Ms(kServerNow.AddMinutes(-60));
        def.playableUntilTimeUnix = Ms(kServerNow.AddMinutes(10));
        def.endTimeUnix = Ms(kServerNow.AddMinutes(20));
        Ev().InitEvent(def);
    }
    // The definition holds its times as epoch numbers, so each date is converted before it is
    // stored.
    static int64_t Ms(eng::DateTime t) { return KXUtils::ToEpoch(t); }
    // A reference to the event in the saved game, so tests can set up states that play would reach
    // only over time.
    static SaveState_GameEvent& Ev() { return GameEventSys::GetGameEvent(); }
};

}  // namespace

TEST_F(GameEventSysTest, ExistenceAndPlayableTimeBoundaries) {
    EXPECT_TRUE(GameEventSys::IsGameEventExisting());
    EXPECT_TRUE(GameEventSys::CanUseGameEventPickups());

    // The two ends differ: the playable end is exclusive, the event's own end inclusive. At minute
    // 10 items no longer count, yet at minute 20 the event still exists, and one second later it
    // is gone.
    SetServerNow(kServerNow.AddMinutes(10));  // exactly the playable end: no longer playable
    EXPECT_TRUE(GameEventSys::IsGameEventExisting());
    EXPECT_FALSE(GameEventSys::IsGameEventWithinPlayableTime());
    SetServerNow(kServerNow.AddMinutes(20));  // exactly the end: still exists
    EXPECT_TRUE(GameEventSys::IsGameEventExisting());
    SetServerNow(kServerNow.AddMinutes(20).AddSeconds(1));
    EXPECT_FALSE(GameEventSys::IsGameEventExisting());

    SetServerNow(kServerNow.AddMinutes(-61));  // before its start it does not exist
    EXPECT_FALSE(GameEventSys::IsGameEventExisting());
    // Outside the event's life neither call may touch the save: no items are added and the state
    // stays as it was created.
    GameEventSys::AddGameEventCurrency(5);
    GameEventSys::UpdateGameEventState();
    EXPECT_EQ(Ev().numCurrency, 0);
    EXPECT_EQ(Ev().state, GameEventState::Active_NotViewed);

    Ev().ClearEvent();
    EXPECT_FALSE(GameEventSys::IsGameEventExisting());
    EXPECT_FALSE(GameEventSys::CanUseGameEventPickups());
}

TEST_F(GameEventSysTest, ReachingTheTargetExactlyWins) {
    GameEventSys::AddGameEventCurrency(6);
    EXPECT_EQ(Ev().state, GameEventState::Active_NotViewed);
    // 6 + 4 reaches the target of 10 exactly, and the add itself moves the state to Won without a
    // separate update.
    GameEventSys::AddGameEventCurrency(4);
    EXPECT_EQ(Ev().numCurrency, 10);
    EXPECT_EQ(Ev().state, GameEventState::Won);
    GameEventSys::AddGameEventCurrency(3);  // still playable: counted, state stays
    EXPECT_EQ(Ev().numCurrency, 13);
    EXPECT_EQ(Ev().state, GameEventState::Won);
}

TEST_F(GameEventSysTest, AfterThePlayablePeriod) {
    Ev().SetState(GameEventState::Active_Viewed);
    // Written directly, so the target is met while the state is still Active_Viewed. An add would
    // have turned it to Won already.
    Ev().numCurrency = 10;
    // Minute 15 lies between the playable end at 10 and the end at 20, so the event exists but
    // takes no more items.
    SetServerNow(kServerNow.AddMinutes(15));
    GameEventSys::AddGameEventCurrency(2);  // too late: items are lost
    EXPECT_EQ(Ev().numCurrency, 10);
    GameEventSys::UpdateGameEventState();  // the target is tested first
    EXPECT_EQ(Ev().state, GameEventState::Won);

    Ev().SetState(GameEventState::Active_Viewed);
    // One item short after the playable end means Lost, and a second update leaves that result
    // alone.
    Ev().numCurrency = 9;
    GameEventSys::UpdateGameEventState();
    EXPECT_EQ(Ev().state, GameEventState::Lost);
    GameEventSys::UpdateGameEventState();
    EXPECT_EQ(Ev().state, GameEventState::Lost);

    // An event in its initial state is neither won nor lost by an update, which only logs the
    // case.
    Ev().SetState(GameEventState::InitialState);
    GameEventSys::UpdateGameEventState();
    EXPECT_EQ(Ev().state, GameEventState::InitialState);
    EXPECT_TRUE(eng::Log::Contains("UpdateGameEventState initial state"));
}

TEST_F(GameEventSysTest, PictureNamesAndBadge) {
    const GameEventDef& def = *Ev().gameEventDef;
    using P = GameEventDef::PathType;
    EXPECT_EQ(def.GetImagePath_Icon(P::Key), "pumpkins_gameevent_icon.png");
    EXPECT_EQ(def.GetImagePath_Intro(P::ServerPath), "GameEvents/pumpkins/gameevent_intro.jpg");
    EXPECT_EQ(def.GetImagePath_Won(P::LoadPath), "CachedDownloads/GameEvents/pumpkins_gameevent_won");
    // 7 is cast to a path type outside those used here, and it must give an empty path.
    EXPECT_EQ(GameEventDef::GetImagePath_Icon_Static(static_cast<P>(7), "x"), "");
    // The middle part is blank because the fixture fills in only the ids, the item count and the
    // times.
    EXPECT_EQ(def.ToString(), "pumpkins :  : 10");

    GameEventSys::AwardGameEventBadge();
    // A second award raises the amount of the same badge instead of adding an entry. The badge is
    // looked up by the event id "pumpkins", not by the unique id "run-7".
    GameEventSys::AwardGameEventBadge();
    const SaveData_Badge* badge = BadgesSys::GetBadge(BadgeType::GameEvent, "pumpkins");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->amount, 2);
    EXPECT_EQ(GameVars::saveState.badges.badgesList.size(), 1u);
}
