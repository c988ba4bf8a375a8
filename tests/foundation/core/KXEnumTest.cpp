/*
 * Checks the macro that declares an enum together with its table of names, and then pins the
 * tables of the game's enums. A small local enum exercises printing, membership and parsing. The
 * Table helper turns a name table into plain pairs, so that a whole enum can be compared in one
 * step, with names, numbers and order all counting. The last checks separate being listed in an
 * enum from being accepted as a known currency.
 */
#include "foundation/core/KXEnum.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bingo/GameplayMode.h"
#include "economy/CurrencyType.h"
#include "economy/PowerupType.h"
#include "foundation/core/KXUtils.h"
#include "foundation/ui/StandardButtonType.h"

namespace {

// The values cover a negative number, zero and a gap, so names cannot be confused with positions:
// Dark is third in the table but has the value 7.
KX_ENUM(Shade, (None, -1), (Light, 0), (Dark, 7))

template <class E>
std::vector<std::pair<std::string, int>> Table() {
    std::vector<std::pair<std::string, int>> out;
    // E{} serves to select the right KXEnumNames overload by type. Its value is 0, which need not
    // name a member.
    for (const auto& entry : KXEnumNames(E{})) out.emplace_back(entry.name, static_cast<int>(entry.value));
    return out;
}

}  // namespace

TEST(KXEnum, OneDeclarationGivesMembersNamesAndToString) {
    // Tested at compile time, so the macro must yield real constant values.
    static_assert(static_cast<int>(Shade::Dark) == 7);
    EXPECT_EQ(Table<Shade>(), (std::vector<std::pair<std::string, int>>{{"None", -1}, {"Light", 0}, {"Dark", 7}}));
    EXPECT_EQ(ToString(Shade::Dark), "Dark");
    // Printing falls back to the number, so unknown data stays readable instead of failing.
    EXPECT_EQ(ToString(static_cast<Shade>(3)), "3") << "a number read from data that names no member";
    EXPECT_TRUE(KXEnumIsMember(Shade::None));
    EXPECT_FALSE(KXEnumIsMember(static_cast<Shade>(3)));
    // Parsing ignores case, and a name that isn't found gives an empty result rather than a
    // default member.
    EXPECT_EQ(KXUtils::ParseEnum<Shade>("dark"), Shade::Dark);
    EXPECT_EQ(KXUtils::ParseEnum<Shade>("Dusk"), std::nullopt);
}

// Saved data and telemetry carry these names and numbers: a change here is a change of format.
TEST(KXEnum, TheGamesEnumerationsKeepTheirNamesAndValues) {
    using Entries = std::vector<std::pair<std::string, int>>;
    // The numbers have gaps that belong to no member, so a value read from data can fall between
    // two entries, such as 5 between BingoTokens and HighRoller. Adding a currency means adding a
    // row here without renumbering the others.
    EXPECT_EQ(Table<CurrencyType>(), (Entries{{"None", -1},
                                              {"Coins", 0},
                                              {"BingoTokens", 4},
                                              {"HighRoller", 8},
                                              {"IslandQuestTokens", 12},
                                              {"Powerups", 15},
                                              {"ForestQuestTokens", 20},
                                              {"FunFairTokens", 24},
                                              {"PictureTokens", 28},
                                              {"CreatureFeeder", 32},
                                              {"StampCollection", 36},
                                              {"HighRollerAdvance", 40},
                                              {"CityQuestTokens", 44},
                                              {"CandyQuestTokens", 48}}));
    // The comparison follows declaration order, so moving a member fails the test even when its
    // name and number stay the same.
    EXPECT_EQ(Table<PowerupType>(), (Entries{{"None", -1},
                                             {"SingleDaub", 0},
                                             {"DoubleDaub", 100},
                                             {"InstantBingo", 200},
                                             {"DoubleInstantBingo", 300},
                                             {"ExtraTokens", 400},
                                             {"ExtraTickets", 500},
                                             {"ExtraBalls", 600},
                                             {"QuestionMark", 10000}}));
    // These values run from 0 to 9 without a gap. Practice_Unused has to keep its place at 3,
    // because removing it and closing the gap would shift the modes after it.
    EXPECT_EQ(Table<GameplayMode>(), (Entries{{"None", -1},
                                              {"IslandQuest", 0},
                                              {"AlbumQuest", 1},
                                              {"ForestQuest", 2},
                                              {"Practice_Unused", 3},
                                              {"HighRoller_Standard", 4},
                                              {"CreatureFeeder", 5},
                                              {"HighRoller_FullHouse", 6},
                                              {"CityQuest", 7},
                                              {"CandyQuest", 8},
                                              {"IngotQuest", 9}}));
    // Variants of one button take neighbouring numbers, such as 400, 401 and 402 for Continue,
    // while separate buttons mostly lie further apart. A new variant can therefore be given a free
    // number without touching existing ones.
    EXPECT_EQ(Table<StandardButtonType>(), (Entries{{"None", -1},
                                                    {"Awards", 0},
                                                    {"Back", 100},
                                                    {"Challenges", 200},
                                                    {"CloseOverlay", 300},
                                                    {"Continue_Normal", 400},
                                                    {"Continue_Pay", 401},
                                                    {"Continue_Pay_2Currencies", 402},
                                                    {"Shop", 500},
                                                    {"BingoBox", 600},
                                                    {"Leaderboards", 700},
                                                    {"MiniGames", 800},
                                                    {"Play", 900},
                                                    {"Settings", 1000},
                                                    {"Help", 1100},
                                                    {"Currency_Coins", 1200},
                                                    {"Currency_Coins_NoPopup", 1201},
                                                    {"Currency_BTokens", 1300},
                                                    {"Currency_BTokens_NoPopup", 1301},
                                                    {"Currency_Powerups", 1310},
                                                    {"Currency_Powerups_NoPopup", 1311},
                                                    {"Currency_IslandQuest", 1320},
                                                    {"Currency_ForestQuest", 1330},
                                                    {"Currency_CandyQuest", 1331},
                                                    {"Currency_FunFair", 1335},
                                                    {"Currency_HighRoller", 1340},
                                                    {"Home", 1400},
                                                    {"Boosts", 1500},
                                                    {"Dummy", 1600},
                                                    {"Offers", 1700},
                                                    {"Badges", 1800}}));
    // The underscore is part of the name and must come through unchanged.
    EXPECT_EQ(ToString(GameplayMode::HighRoller_FullHouse), "HighRoller_FullHouse");
    EXPECT_EQ(ToString(static_cast<CurrencyType>(5)), "5");
    // None is listed in the table, yet it doesn't count as a known currency, so this check is
    // stricter than plain membership.
    EXPECT_FALSE(IsKnownCurrencyType(CurrencyType::None));
    EXPECT_TRUE(IsKnownCurrencyType(CurrencyType::CandyQuestTokens));
    // 5 lies inside the range from -1 to 48 but names no member, so a simple range test would not
    // be enough.
    EXPECT_FALSE(IsKnownCurrencyType(static_cast<CurrencyType>(5)));
}
