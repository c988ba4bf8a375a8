/*
 * Runs the game binary headless through scripted clicks on a data folder of its own, then compares
 * the save file with the local backend store. The first test earns its way to the fun fair with 18
 * real games, since the unlock depends on games counted in the save, and checks what three paid
 * plays cost. The second starts straight in the wheel scene once an account exists. Each run is a
 * new process, so progress passes from one to the next only through the data folder, and the order
 * of the runs matters.
 */
#include <string>

#include "backend/SystemConsts.h"
#include "economy/CurrencyType.h"
#include "tests/e2e/DataFolderRun.h"

namespace {

// The base fixture deletes the data and script folders before and after each test, so neither test
// sees the other's player although both use the same path within one process.
class FunfairRun : public DataFolderRun {
protected:
    FunfairRun() : DataFolderRun("tollymere-funfair-") {}
};

}  // namespace

// A new player plays until the fun fair opens (18 games in the shipped unlocks), goes from the main
// hub to the fun fair and pays one play of each game, each after its story.
TEST_F(FunfairRun, FromANewPlayerToAPaidPlayOfEachFunfairGame) {
    // Auto Daub is switched on here and stays on in the save, so the later games need no clicks on
    // the cards, only a long enough wait.
    const std::string first = Run("first.txt",
                                  "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                  "click \"Play Bingo\"\nwait 8\nexpect-scene scene_bingo_gameplay\nwait 1\n"
                                  "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\n"
                                  "wait 150\nexpect \"Next\"\nclick \"Next\"\nwait 5\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    const std::string player = Player();
    ASSERT_FALSE(player.empty());
    // The first run played game 1, so 17 more bring the count to 18.
    for (int game = 2; game <= 18; ++game) {
        // The operator tops the tokens up: the road is about the games, not their price.
        OpenStore(data)->SetBalance(player, "BT", 100);
        // From the fourth game on, the power-ups page comes between TO PLAY and the game and needs
        // its own Continue; games 2 and 3 go straight in.
        const std::string start = std::string("wait 3\nclick \"TO PLAY\"\nwait 3\n") +
                                  (game >= 4 ? "click \"Continue\"\nwait 3\n" : "") +
                                  "wait 2\nexpect-scene scene_bingo_gameplay\nwait 152\n";
        // Some level overs tell of what has opened, in one or two story popups.
        std::string out;
        // The number of popups isn't known beforehand, so the script is tried with 0, 1 and then 2
        // dismissals until one passes. Each try starts again from the pre-level screen, so the
        // exact count of 18 checked below holds only if a try that stops at a popup adds no game
        // to the save.
        for (int popups = 0; popups <= 2; ++popups) {
            std::string dismiss;
            for (int i = 0; i < popups; ++i) dismiss += "click \"OK\"\nwait 4\n";
            out = Run("game.txt", start + dismiss + "expect \"Next\"\nclick \"Next\"\nwait 5\n",
                      SystemConsts::scene_prelevel_and_powerups);
            if (out.find("steps passed") != std::string::npos) break;
        }
        ASSERT_NE(out.find("steps passed"), std::string::npos) << "game " << game << "\n" << out;
    }
    // Snapshot for the differences taken below. Three plays at 1 token each need at least 3
    // tokens, or a later script step would fail for want of tokens.
    SaveState_GameVars before;
    ASSERT_TRUE(ReadSaveFile(data, before));
    ASSERT_EQ(before.progress.numGamesPlayed, 18);
    const int tokensBefore = OpenStore(data)->Balance(player, "FF");
    ASSERT_GE(tokensBefore, 3);

    // The earlier games began at the pre-level screen, so this is the first visit to the main hub
    // and its story needs an OK before Fun Fair can be clicked.
    const std::string fair = Run("fair.txt",
                                 "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nwait 2\n"
                                 "click \"OK\"\nwait 2\nclick \"Fun Fair\"\nwait 4\nclick \"OK\"\nwait 4\n"
                                 "expect-scene scene_funfair_hub\nexpect \"1 Per Game\"\n"
                                 "click \"Balloon Cannon\"\nwait 4\nexpect \"Balloon Cannon\"\nclick \"OK\"\nwait 4\n"
                                 "expect-scene scene_minigame_balloon_cannon\nexpect \"1 PLAY\"\nclick \"PLAY\"\n"
                                 "wait 2\nexpect \"FIRE!\"\nclick \"FIRE!\"\nwait 12\nexpect \"1 PLAY\"\n"
                                 "click \"Back\"\nwait 3\nexpect-scene scene_funfair_hub\n"
                                 // The coin roller: its story, a coin that settles, Back.
                                 "click \"Coin Roller\"\nwait 4\nclick \"OK\"\nwait 4\n"
                                 "expect-scene scene_minigame_mega_roller\nclick \"PLAY\"\nwait 10\n"
                                 "click \"Back\"\nwait 3\nexpect-scene scene_funfair_hub\n"
                                 // The pin drop: its story, a landing, Back.
                                 "click \"Super Drop\"\nwait 4\nclick \"OK\"\nwait 4\n"
                                 "expect-scene scene_minigame_superdrop\nclick \"PLAY\"\nwait 12\n"
                                 "expect \"PLAY\"\nclick \"Back\"\nwait 3\nexpect-scene scene_funfair_hub\n");
    ASSERT_NE(fair.find("steps passed"), std::string::npos) << fair;
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(saved.stats.minigame_ballooncannon_numgames, 1);
    EXPECT_EQ(saved.stats.minigame_coinroller_numrolls, 1);
    EXPECT_EQ(saved.stats.minigame_superdrop_numgames, 1);
    // Prizes can pay fun fair tokens too, and the statistic is a running total, so only its growth
    // counts. With 5 tokens before and 2 won, the balance must be 5 - 3 + 2 = 4.
    const int ffWon = saved.stats.FF_from_prizes - before.stats.FF_from_prizes;
    auto store = OpenStore(data);
    EXPECT_EQ(store->Balance(player, "FF"), tokensBefore - 3 + ffWon) << "three plays at a cost of 1 each";
    EXPECT_EQ(SavedBalance(saved, CurrencyType::FunFairTokens), store->Balance(player, "FF"));
    // This is a plain text search, so it relies on the stored json having no space after the
    // colon.
    const auto remote = store->PlayerData(player, SystemConsts::playfab_key_playerdata_savestate);
    ASSERT_TRUE(remote.has_value());
    EXPECT_NE(remote->find("\"minigame_ballooncannon_numgames\":1"), std::string::npos) << "saved on the backend";
}

// The wheel of fortune spins once and pays its prize.
TEST_F(FunfairRun, TheWheelSpinsAndPays) {
    const std::string first = Run("first.txt", "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    // Collect must be on screen when the wait after SPIN ends, so a spin that takes longer fails
    // the run.
    const std::string wheel = Run("wheel.txt",
                                  "wait 20\nexpect \"SPIN\"\nclick \"SPIN\"\nwait 12\nexpect \"Collect\"\n"
                                  "click \"Collect\"\nwait 3\n",
                                  SystemConsts::scene_wheel_of_fortune);
    ASSERT_NE(wheel.find("steps passed"), std::string::npos) << wheel;
}
