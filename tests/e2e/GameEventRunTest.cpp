#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/state/SaveState_GameVars.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A returning player's way to the main hub, past whatever its first visits show.
const char* const kToTheHub = "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick-while \"OK\"\n";
// One paid game from the hub's island map with auto-daub on (saved), past the level over's popups
// and on to the map.
const char* const kGameFromTheMap =
    "click \"Island Quest\"\nwait 3\nclick-while \"OK\"\nwait 6\nexpect-scene scene_island_quest_3d\n"
    "click \"Play\"\nwait 3\nexpect-scene scene_prelevel_and_powerups\nclick \"TO PLAY\"\nwait 3\n"
    "click-while \"Continue\"\nwait 3\nexpect-scene scene_bingo_gameplay\n"
    "wait 150\nclick-while \"OK\"\nexpect \"Game Over\"\nclick \"Next\"\nwait 8\nexpect-scene scene_island_quest_3d\n";
// The Bingo Box on its second tab, where the event's and the challenges' panels are.
const char* const kCollectTab = "wait 4\nexpect-scene scene_bingo_box\nclick \"Collect\"\nwait 3\n";

class GameEventRun : public DataFolderRun {
protected:
    GameEventRun() : DataFolderRun("tollymere-gameevent-") {}
    SaveState_GameVars Saved() {
        SaveState_GameVars saved;
        EXPECT_TRUE(ReadSaveFile(data, saved));
        return saved;
    }
    int Owned(const std::string& id) {
        const std::string player = Player();
        int n = 0;
        for (const auto& item : OpenStore(data)->Inventory(player))
            if (item.ItemId == id) n += item.RemainingUses.value_or(1);
        return n;
    }
    // Plays games until done says so (at most max); bingo tokens are topped up on the backend as an
    // operator would, so that the games are never short of them.
    SaveState_GameVars PlayUntil(const std::function<bool(const SaveState_GameVars&)>& done, int max) {
        SaveState_GameVars saved = Saved();
        for (int game = 0; game < max && !done(saved); ++game) {
            OpenStore(data)->SetBalance(Player(), "BT", 100);
            const std::string out = Run("game.txt", std::string(kToTheHub) + kGameFromTheMap);
            EXPECT_NE(out.find("steps passed"), std::string::npos) << out;
            if (out.find("steps passed") == std::string::npos) break;
            saved = Saved();
        }
        return saved;
    }
};

// A new player meets the seed's event of the week: its pick-ups in the first game, its panel's
// START! and the event screen; games until the event is won and its prize claimed, once, on the
// backend; then the short challenge started, played for and claimed, its reward on the backend.
TEST_F(GameEventRun, TheWeeksEventIsPlayedAndClaimedAndSoIsTheShortChallenge) {
    const std::string first =
        Run("first.txt",
            "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub_first_time\n"
            "click \"Play Bingo\"\nwait 9\nexpect-scene scene_bingo_gameplay\n"
            "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\n"
            "wait 150\nclick-while \"OK\"\nexpect \"Game Over\"\nclick \"Next\"\nwait 8\n"
            "expect-scene scene_island_quest_3d\nclick \"Bingo Box\"\n" +
                std::string(kCollectTab) +
                "expect \"START!\"\nclick \"START!\"\nwait 4\nexpect-scene scene_view_gameevent\n"
                "expect \"Special Event: \"\nexpect \"Retrieve 5 \"\ndump\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    SaveState_GameVars saved = Saved();
    ASSERT_TRUE(saved.currentGameEvent.gameEventDef.has_value()) << "the title screen took up the week's event";
    EXPECT_EQ(saved.currentGameEvent.gameEventDef->numItems, 5);
    EXPECT_EQ(saved.currentGameEvent.state, GameEventState::Active_Viewed);
    EXPECT_EQ(saved.currentGameEvent.numCurrency, saved.stats.gameevent_tokens_won) << "the first game's pick-ups";

    saved = PlayUntil([](const SaveState_GameVars& s) { return s.currentGameEvent.state == GameEventState::Won; }, 25);
    ASSERT_EQ(saved.currentGameEvent.state, GameEventState::Won);
    const int won = Owned("chest_large");
    const std::string claim = Run(
        "claim.txt", std::string(kToTheHub) + "click \"Bingo Box\"\n" + kCollectTab +
                         "expect \"CLAIM PRIZE\"\nclick \"CLAIM PRIZE\"\nwait 4\nexpect-scene scene_view_gameevent\n"
                         "click \"Claim Prize\"\nwait 3\nexpect \"Event Prize\"\nclick \"OK\"\nwait 2\n"
                         "click \"Back\"\nwait 4\nexpect-scene scene_bingo_box\nexpect \"Already Claimed\"\n"
                         "click Inventory/List/Content/Challenge/FirstTime/Start\nwait 2\nexpect \"SHORT\"\n");
    ASSERT_NE(claim.find("steps passed"), std::string::npos) << claim;
    EXPECT_EQ(Owned("chest_large"), won + 1) << "the win prize, once";
    saved = Saved();
    EXPECT_EQ(saved.currentGameEvent.state, GameEventState::Claimed);
    ASSERT_EQ(saved.timedChallenges.size(), 3u);
    EXPECT_EQ(saved.timedChallenges[0].state, SingleTimedChallengeState::Active) << "the short challenge started";
    EXPECT_EQ(saved.stats.challenge_starts_1, 1);

    saved = PlayUntil(
        [](const SaveState_GameVars& s) { return s.timedChallenges[0].state != SingleTimedChallengeState::Active; },
        30);
    ASSERT_EQ(saved.timedChallenges[0].state, SingleTimedChallengeState::Completed);
    const std::string reward = saved.timedChallenges[0].rewardInventoryItemID;
    const int owned = Owned(reward);
    const std::string prize =
        Run("prize.txt", std::string(kToTheHub) + "click \"Bingo Box\"\n" + kCollectTab +
                             "click Inventory/List/Content/Challenge/Completed/Claim\nwait 3\n"
                             "expect \"Challenge Prize\"\nclick \"OK\"\nwait 2\nexpect \"Prize claimed\"\n");
    ASSERT_NE(prize.find("steps passed"), std::string::npos) << prize;
    EXPECT_EQ(Owned(reward), owned + 1) << "the challenge's reward, once";
    saved = Saved();
    EXPECT_EQ(saved.timedChallenges[0].state, SingleTimedChallengeState::Claimed);
    EXPECT_EQ(saved.stats.challenge_wins_1, 1);
}

}  // namespace
