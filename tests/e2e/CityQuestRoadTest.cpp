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
// the litter up, taps the bin for the chest, plays a city game whose Next leads back to the street,
// and on a later visit walks the litter waiting there.
TEST_F(CityQuestRoad, TheMainHubsCityButtonWalksTheLitterFillsTheBinAndACityGameLeadsBack) {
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
    // Their unlocks were told of then: the level over tells of none now.
    save["unlocks"]["unlockIDs"]["list"] = nlohmann::json::array(
        {"unlock_powerups", "unlock_forest_quest", "unlock_scratchcards", "unlock_creatures", "unlock_albums",
         "unlock_ingot_quest", "unlock_funfair", "unlock_candy_quest", "unlock_city_quest"});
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
        "click \"TO PLAY\"\nwait 3\nexpect \"Power-Ups\"\nclick \"Continue\"\nwait 5\nexpect-scene "
        "scene_bingo_gameplay\nwait 150\nexpect \"Game Over\"\n"
        "click \"Next\"\nwait 4\nexpect-scene scene_city_quest\nexpect \"Play\"\n");
    ASSERT_NE(walk.find("steps passed"), std::string::npos) << walk;

    SaveState_GameVars afterGame;
    ASSERT_TRUE(ReadSaveFile(data, afterGame));
    EXPECT_EQ(afterGame.cityQuest.litterTotal, kLitter + kTokens);
    EXPECT_EQ(afterGame.cityQuest.numPrizesAwarded, 1);
    EXPECT_EQ(Chests(player), 1) << "the chest the walk earned";
    const int won = SavedBalance(afterGame, CurrencyType::CityQuestTokens);
    ASSERT_GE(won, 0) << "the city game's tokens wait as litter";

    // More tokens stand in for more won games (the save, here and on the backend, says so); back
    // on the street they lie as litter and the next walk collects them all.
    constexpr int kMore = 5;
    auto after = nlohmann::json::parse(eng::Files::ReadText(file).value_or("{}"), nullptr, false);
    ASSERT_TRUE(after.is_object());
    for (auto& item : after["currency"]["list"])
        if (item.value("currencyType", -1) == static_cast<int>(CurrencyType::CityQuestTokens))
            item["amt"] = won + kMore;
    ASSERT_TRUE(eng::Files::WriteAtomic(file, after.dump(), false));
    OpenStore(data)->SetPlayerData(player, "SaveState", after.dump(), svc::backend::UserDataPermission::Public);
    const std::string again =
        Run("again.txt",
            "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"City Quest\"\n"
            "wait 4\nexpect-scene scene_city_quest\nexpect \"32 / 50\"\nclick \"Collect litter\"\n"
            "wait 6\nexpect-not \"Tap the bin!\"\nexpect \"Play\"\nwait 2\n");
    ASSERT_NE(again.find("steps passed"), std::string::npos) << again;
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(SavedBalance(saved, CurrencyType::CityQuestTokens), 0) << "the balance fell by every piece collected";
    EXPECT_EQ(saved.cityQuest.litterTotal, kLitter + kTokens + won + kMore);
    EXPECT_EQ(Chests(player), saved.cityQuest.numPrizesAwarded);
    EXPECT_EQ(OpenStore(data)->Statistic(player, "city_quest_total").value_or(-1), saved.cityQuest.litterTotal);
}

}  // namespace
