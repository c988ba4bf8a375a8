#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyType.h"
#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

constexpr int kTokens = 12;  // the city tokens the games before won
constexpr int kLitter = 20;  // litter already collected: 25 per chest, so this walk earns one

class CityQuestRoad : public DataFolderRun {
protected:
    CityQuestRoad() : DataFolderRun("tollymere-cityquest-") {}
    int Chests(const std::string& player) {
        int n = 0;
        for (const auto& item : OpenStore(data)->Inventory(player))
            if (item.ItemId == "chest.bronze") n += item.RemainingUses.value_or(1);
        return n;
    }
};

// Twenty-five games played, twelve city tokens and twenty litter stand in for the games before
// (the save, here and on the backend, says so). From the main hub's city button the player walks
// the litter up, taps the bin for the chest, plays a city game and walks what it won.
TEST_F(CityQuestRoad, TheMainHubsCityButtonWalksTheLitterFillsTheBinAndAGameLaysMore) {
    ASSERT_NE(Run("first.txt", "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n").find("steps passed"),
              std::string::npos);
    const std::string player = Player();
    ASSERT_FALSE(player.empty());
    const auto file = data / "SaveGame" / "GameVars_1.txt";
    auto save = nlohmann::json::parse(eng::Files::ReadText(file).value_or("{}"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    save["progress"]["numGamesPlayed"] = 25;
    save["settings"]["autoDaub"] = true;
    save["cityQuest"]["litterTotal"] = kLitter;
    auto& list = save["currency"]["list"];
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back({{"currencyType", static_cast<int>(CurrencyType::CityQuestTokens)}, {"amt", kTokens}});
    ASSERT_TRUE(eng::Files::WriteAtomic(file, save.dump(), false));
    OpenStore(data)->SetPlayerData(player, "SaveState", save.dump(), svc::backend::UserDataPermission::Public);

    const std::string walk = Run(
        "walk.txt",
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\nclick \"City Quest\"\n"
        "wait 2\nclick \"OK\"\nwait 3\nexpect-scene scene_city_quest\nexpect \"Harbour Street\"\nexpect \"20 / 25\"\n"
        "expect \"City tokens\"\nexpect-not \"Play\"\nclick \"Collect litter\"\nwait 5\nexpect \"32 / 50\"\n"
        "expect \"Tap the bin!\"\nclick \"Bin\"\nwait 4\nexpect \"Chest Found!\"\nclick \"OK\"\nwait 2\n"
        "expect-not \"Tap the bin!\"\nclick \"Play\"\nwait 3\nexpect-scene scene_prelevel_and_powerups\n"
        "click \"TO PLAY\"\nwait 5\nexpect-scene scene_bingo_gameplay\nwait 150\nexpect \"Game Over\"\n"
        "click \"Next\"\nwait 4\nexpect-scene scene_city_quest\ndump\n");
    ASSERT_NE(walk.find("steps passed"), std::string::npos) << walk;

    SaveState_GameVars afterGame;
    ASSERT_TRUE(ReadSaveFile(data, afterGame));
    EXPECT_EQ(afterGame.cityQuest.litterTotal, kLitter + kTokens);
    EXPECT_EQ(afterGame.cityQuest.numPrizesAwarded, 1);
    EXPECT_EQ(Chests(player), 1) << "the chest the walk earned";
    const int won = SavedBalance(afterGame, CurrencyType::CityQuestTokens);
    ASSERT_GE(won, 0) << "the city game's tokens wait as litter";

    // Back on the street the game's tokens lie as litter; the next walk collects them all.
    const std::string again =
        Run("again.txt", std::string("wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\n"
                                     "click \"City Quest\"\nwait 4\nexpect-scene scene_city_quest\n") +
                             (won > 0 ? "click \"Collect litter\"\nwait 6\n" : "") + "expect \"Play\"\nwait 2\n");
    ASSERT_NE(again.find("steps passed"), std::string::npos) << again;
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(SavedBalance(saved, CurrencyType::CityQuestTokens), 0) << "the balance fell by every piece collected";
    EXPECT_EQ(saved.cityQuest.litterTotal, kLitter + kTokens + won);
    EXPECT_EQ(Chests(player), saved.cityQuest.numPrizesAwarded);
    EXPECT_EQ(OpenStore(data)->Statistic(player, "city_quest_total").value_or(-1), saved.cityQuest.litterTotal);
}

}  // namespace
