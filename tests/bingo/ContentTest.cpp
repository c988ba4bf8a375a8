/*
 * Checks the shipped content and the guards around it: bingo lines, patterns, number atlas, tuning
 * values, story nodes and the prize chest. Some tests read the loaded databases as they are;
 * others spoil a copy and expect a refusal that names the exact problem. One test goes further and
 * plays with out-of-range tuning, which the game has to hold within the bag's limits. Many checks
 * compare log text, so a reworded message needs its test changed too.
 */
#include <gtest/gtest.h>

#include "bingo/HighRollersDB.h"
#include "bingo/UI_PreLevel_GameType.h"
#include "economy/InventoryItemDef.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "progression/IngotQuestDB.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {
class ContentTest : public BingoTestWorld {};
}  // namespace

TEST_F(ContentTest, ShippedContentIsPlayable) {
    const GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->bingoLines.size(), 13u);
    for (const auto& line : db->bingoLines) EXPECT_TRUE(line.IsPlayableLine(nullptr)) << line.id;
    // The indices in the loop pick entries from the table below; the zeros at 3 and 4 only fill
    // the places of layouts that are not checked.
    for (int i : {0, 1, 2, 5, 6, 7})
        EXPECT_EQ(db->GetCardsLayout(i).GetTotalCards(),
                  (std::vector<int>{1, 2, 4, 0, 0, 16, 20, 25})[static_cast<size_t>(i)]);
    EXPECT_TRUE(RemoteSettings::Settings().FindGameplayProblems().empty());
    EXPECT_FALSE(eng::Log::Contains("built-in tuning"));

    const IngotQuestDB* ingots = IngotQuestDB::Get();
    ASSERT_NE(ingots, nullptr);
    EXPECT_GE(ingots->bingoLinesPatterns.size(), 1u);
    for (const auto& p : ingots->bingoLinesPatterns) EXPECT_GT(p.GetPatternTileCount(), 0) << p.id;
    // Both ends are tested: -1, which the fixture uses as its default pattern, and the first index
    // past the list give null.
    EXPECT_EQ(ingots->GetPattern(-1), nullptr);
    EXPECT_EQ(ingots->GetPattern(static_cast<int>(ingots->bingoLinesPatterns.size())), nullptr);
    const auto sorted = ingots->GetPatternsSortedAlphabetically();
    EXPECT_EQ(sorted.front()->displayName, "Arrow Up");
    // Natural order: "Corners 2" before "Corners 10".
    auto at = [&](const char* name) {
        // Returns the position in the sorted list; a name that is not found gives the list's size.
        return std::find_if(sorted.begin(), sorted.end(), [&](auto* p) { return p->displayName == name; }) -
               sorted.begin();
    };
    EXPECT_LT(at("Corners 2"), at("Corners 10"));

    const MaterialPackerAsset* numbers = DefLibrary<MaterialPackerAsset>::Find("Atlas_Numbers");
    ASSERT_NE(numbers, nullptr);
    for (int n = 0; n < 75; ++n) EXPECT_EQ(numbers->GetItem(n).label, std::to_string(n + 1));
    // The numbers fill items 0 to 74 and the letters follow them, so the third letter of BINGO is
    // at 75 + 2 = 77, and the extras begin at 75 + 5 = 80.
    EXPECT_EQ(numbers->GetItem(77).label, "N");
    EXPECT_EQ(numbers->GetSubListOffset("extras"), 80);
    // An unknown sub-list gives offset 0, which is also a valid position, so a caller cannot tell
    // the two apart by the value.
    EXPECT_EQ(numbers->GetSubListOffset("missing"), 0);
    // An index past the end still returns an item and leaves a log line, so a bad index does not
    // stop the game.
    EXPECT_EQ(numbers->GetItem(500).label, "");
    EXPECT_TRUE(eng::Log::Contains("MaterialPackerAsset Atlas_Numbers: no item 500"));
}

TEST_F(ContentTest, UnplayableLinesAreRefusedWithALogLine) {
    auto text = eng::Resources::LoadDefinitionText("GlobalDatabase");
    ASSERT_TRUE(text);
    // A separate database is parsed from the text, so the bad lines never enter the shared one.
    GlobalDatabase db;
    ASSERT_TRUE(eng::json::FromJson(db, *text));
    BingoLineDef empty, tooLong, offCard;
    empty.id = "empty";
    tooLong.id = "too_long";
    // Eleven cells run from (0, 0) to (0, 2), all different and on the card, so the count alone is
    // the reason for refusal.
    for (int i = 0; i < 11; ++i) tooLong.cells.push_back({i % 5, i / 5});
    offCard.id = "off_card";
    // Columns run from 0 to 4. The first cell is valid, which shows that one bad cell is enough to
    // refuse a line.
    offCard.cells = {{0, 0}, {5, 0}};
    db.bingoLines.push_back(empty);
    db.bingoLines.push_back(tooLong);
    db.bingoLines.push_back(offCard);
    db.RemoveUnplayableLines();
    // The three added lines are gone and the 13 shipped ones remain.
    EXPECT_EQ(db.bingoLines.size(), 13u);
    EXPECT_TRUE(eng::Log::Contains("bingo line 'empty' refused: it has no cells"));
    EXPECT_TRUE(eng::Log::Contains("bingo line 'too_long' refused: it has 11 cells, more than 10"));
    EXPECT_TRUE(eng::Log::Contains("bingo line 'off_card' refused: cell (5, 0) is off the card"));
}

TEST_F(ContentTest, UnplayableTuningIsNamed) {
    struct Case {
        void (*spoil)(RemoteSettingsData2&);
        const char* problem;
    };
    // Each case breaks one rule and gives part of the message expected for it. A value can be
    // wrong only in combination: 70 balls are fewer than the 75 numbers, but with 9 extra balls
    // they come to 79.
    const Case cases[] = {
        {[](RemoteSettingsData2& s) {
             // 20 + 5 + 1 = 26, one more than the 25 tiles of a card.
             s.gp_ticketsPerCard = 20, s.gp_tokensPerCard = 5, s.gp_numGameEventTokensPerCard = 1;
         },
         "gp_ticketsPerCard + gp_tokensPerCard + gp_numGameEventTokensPerCard is 26"},
        {[](RemoteSettingsData2& s) { s.gp_tokensPerCard_highRoller = 30; },
         "gp_ticketsPerCard_highRoller + gp_tokensPerCard_highRoller is"},
        {[](RemoteSettingsData2& s) {
             // Only the middle value lies outside the bag, so the message must name position 1.
             s.powerupSpacing_Standard = {10, 80, 20};
         },
         "powerupSpacing_Standard[1] is 80, outside the bag of 76"},
        {[](RemoteSettingsData2& s) { s.powerupSpacing_Standard = {-1}; }, "powerupSpacing_Standard[0] is -1"},
        {[](RemoteSettingsData2& s) { s.gp_numballs_candyQuest = 70; },
         "gp_numballs_candyQuest is 70; with 9 extra balls"},
        {[](RemoteSettingsData2& s) {
             s.stampCollectionDef.typeNums = {10, 5};
         },
         "stampCollectionDef.typeNums has 2 targets"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps earlier damage out, so exactly one problem is expected
        // every time.
        RemoteSettingsData2 s = RemoteSettings::Settings();
        c.spoil(s);
        const auto problems = s.FindGameplayProblems();
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST_F(ContentTest, APublishedContainerWithUnplayableTuningIsRefused) {
    RemoteSettingsDataContainer published;
    // One tick later than the build date makes the container newer than the build, so its age is
    // no reason to refuse it.
    published.timeStamp = eng::DateTime(GameVars::GetBuildDateTime().Ticks() + 1, eng::DateTimeKind::Utc).ToBinary();
    published.remoteSettingsA = published.remoteSettingsB = RemoteSettings::Settings();
    // Only the second of the two settings is spoiled, which shows that one bad half is enough to
    // refuse the whole container.
    published.remoteSettingsB.gp_numballs_islandQuest = 99;
    EXPECT_FALSE(RemoteSettings::AcceptTitleDataContainer(eng::json::ToJson(published)));
    EXPECT_TRUE(eng::Log::Contains("RemoteSettings: the RS1 container is refused: gp_numballs_islandQuest is 99"));
    // Nothing but this value changes, so the acceptance that follows shows it was the sole reason
    // for the refusal.
    published.remoteSettingsB.gp_numballs_islandQuest = 45;
    EXPECT_TRUE(RemoteSettings::AcceptTitleDataContainer(eng::json::ToJson(published)));
}

TEST_F(ContentTest, TheGameHoldsOutOfRangeTuningInRangeAsItPlays) {
    // These values must be in place before StartGame fills the bag from them.
    Tuning().gp_numballs_islandQuest = 90;
    Tuning().powerupSpacing_Standard = {200};
    Tuning().pw_numExtraBalls = 40;
    // 75 numbers and two power-ups make 77 items, so the last index is 76. Position 200 is pulled
    // back to that place, and the single spacing entry leaves power-up 1 without a position of its
    // own.
    StartGame(GameplayMode::IslandQuest, 0, {PowerupType::ExtraBalls, PowerupType::SingleDaub}, -1, false);
    EXPECT_EQ(rack->ballBag[76].type, BingoBagItemType::Powerup);  // held at the end of the bag
    EXPECT_TRUE(eng::Log::Contains("no bag position for power-up 1"));
    links->autoPlay->isActive = true;
    rack->RunFromAutoPlay();
    links->autoPlay->isActive = false;
    EXPECT_EQ(rack->currentBagIndex, 77);  // the whole bag and no further
}

TEST_F(ContentTest, PreLevelContentResolves) {
    // Every playable mode has a story node for its title and info popup.
    const GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    for (GameplayMode mode :
         {GameplayMode::IslandQuest, GameplayMode::AlbumQuest, GameplayMode::ForestQuest,
          GameplayMode::HighRoller_Standard, GameplayMode::CreatureFeeder, GameplayMode::HighRoller_FullHouse,
          GameplayMode::CityQuest, GameplayMode::CandyQuest, GameplayMode::IngotQuest}) {
        // GetModeNode takes no argument and reads the current mode, so the mode has to be set
        // before each look-up.
        BingoGameplaySettings::mode = mode;
        const StorylineNode* node = UI_PreLevel_GameType::GetModeNode();
        ASSERT_NE(node, nullptr) << ToString(mode);
        EXPECT_FALSE(node->titleText.empty()) << ToString(mode);
    }
    // The high-roller prize chest is an item the backend can grant.
    const HighRollersDB* highRollers = HighRollersDB::Get();
    ASSERT_NE(highRollers, nullptr);
    const InventoryItemDef* chest = highRollers->GetRewardItem();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isServerItem);
    // The chest's unique ID must match an ItemId in the backend's seed catalog; without such an
    // entry the backend would have no item of that ID to grant.
    const auto seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    bool inCatalog = false;
    for (const auto& item : seed["catalog"]) inCatalog = inCatalog || item["ItemId"] == chest->uniqueIDString;
    EXPECT_TRUE(inCatalog) << chest->uniqueIDString;
    EXPECT_EQ(highRollers->storylineOpenChest.popupPrefab, "storylinePopup");
}
