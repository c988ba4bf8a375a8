/*
 * Checks how definition assets are read from JSON files in the `defs` folder of the content path,
 * cached, and reported when they cannot be used. The fixture points the content path at a
 * temporary folder and unloads both databases, so the first `Get` in a test reads what that test
 * wrote. Failures show up as a null result plus a count of recent log lines. Other tests build
 * records directly, without a file, to check their lookups, text forms and JSON round trips. One
 * test switches to the shipped content and expects it to load without a single log line.
 */
#include <fstream>

#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "tests/support/TestWorld.h"

namespace {
// Definition assets read from a temporary content folder.
class DefinitionDatabaseTest : public TestWorld {
protected:
    std::filesystem::path content;
    // The base setup comes first because `dataDir` is used right after it. Both databases are
    // unloaded because a loaded one stays cached, and a test would otherwise get the asset of an
    // earlier test instead of its own file.
    void SetUp() override {
        TestWorld::SetUp();
        content = dataDir / "content";
        std::filesystem::create_directories(content / "defs");
        eng::Application::SetContentPath(content.string());
        GlobalDatabase::Unload();
        PrefabDB::Unload();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next `Get` can read it whole. Opening truncates, so a second call with the same name
    // replaces the earlier text.
    void WriteDef(const std::string& name, const std::string& text) {
        std::ofstream(content / "defs" / (name + ".json"), std::ios::binary) << text;
    }
    // Tests compare this with exact numbers, so they depend on an empty log at the start or on
    // calling `ClearRecent` first.
    static size_t LogLines() { return eng::Log::Recent().size(); }
};

// A database of the named-asset kind (one asset per name, each in a slot of its own).
struct QuestMapDB {
    int numScenes = 0;
    RECORD(QuestMapDB, numScenes)
};
}  // namespace

TEST_F(DefinitionDatabaseTest, LoadedOnceAndCached) {
    WriteDef("GlobalDatabase", R"({"initialCoins": 250, "cardLayouts": [{"width": 2, "height": 2, "scale": 0.5}]})");
    GlobalDatabase* first = GlobalDatabase::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->initialCoins, 250);
    ASSERT_EQ(first->cardLayouts.size(), 1u);
    EXPECT_EQ(first->GetCardsLayout(0).GetTotalCards(), 4);

    // The file on disk now differs from the loaded asset. The same pointer and the old value of
    // 250 show that a cached asset is returned without looking at the file.
    WriteDef("GlobalDatabase", R"({"initialCoins": 999})");
    EXPECT_EQ(GlobalDatabase::Get(), first);
    EXPECT_EQ(GlobalDatabase::Get()->initialCoins, 250);  // not read again
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(DefinitionDatabaseTest, MissingAssetAnswersNoneAndIsTriedAgain) {
    EXPECT_EQ(GlobalDatabase::Get(), nullptr);
    EXPECT_EQ(LogLines(), 1u);
    EXPECT_TRUE(eng::Log::Contains("Definition asset 'GlobalDatabase' not found"));

    // A failed load is not remembered. Each `Get` looks for the file again and logs another line,
    // which is why writing the file below is enough and no `Unload` is needed.
    EXPECT_EQ(GlobalDatabase::Get(), nullptr);
    EXPECT_EQ(LogLines(), 2u);  // tried again, one line each time

    WriteDef("GlobalDatabase", R"({"initialBingoTokens": 7})");
    ASSERT_NE(GlobalDatabase::Get(), nullptr);
    EXPECT_EQ(GlobalDatabase::Get()->initialBingoTokens, 7);
}

TEST_F(DefinitionDatabaseTest, MalformedAssetGivesOneLineAndNoAsset) {
    // There are two stages of failure. Truncated or empty text fails in the parser, while an array
    // or a bare string parses but is refused because the root has to be an object.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"initialCoins\": 5,", "not valid JSON"},
        {"", "not valid JSON"},
        {"[1, 2, 3]", "not an object"},
        {"\"text\"", "not an object"},
    };
    for (const auto& [text, message] : cases) {
        // Cleared for each case so that the count of one belongs to this text alone. `Get` is
        // called just once per case, since every failed call adds a line.
        eng::Log::ClearRecent();
        WriteDef("PrefabDB", text);
        EXPECT_EQ(PrefabDB::Get(), nullptr) << text;
        EXPECT_EQ(LogLines(), 1u) << text;
        EXPECT_TRUE(eng::Log::Contains(message)) << text;
    }
    WriteDef("PrefabDB", R"({"uiLoader": "curtain"})");
    ASSERT_NE(PrefabDB::Get(), nullptr);
    EXPECT_EQ(PrefabDB::Get()->uiLoader, "curtain");
}

TEST_F(DefinitionDatabaseTest, FieldsOfTheWrongTypeKeepTheirDefaults) {
    // A bad field does not spoil the asset: text for a number and a number for a list leave 0 and
    // an empty list, the unknown key is ignored, and the valid 3 is still read.
    WriteDef("GlobalDatabase", R"({"initialCoins": "lots", "initialPowerups": 3, "cardLayouts": 12, "unknown": 1})");
    GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->initialCoins, 0);
    EXPECT_EQ(db->initialPowerups, 3);
    EXPECT_TRUE(db->cardLayouts.empty());
}

TEST_F(DefinitionDatabaseTest, AssetNamesMustBePlain) {
    EXPECT_EQ(DBBase<GlobalDatabase>::GetInternal("../GlobalDatabase"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("not a plain name"));
}

TEST_F(DefinitionDatabaseTest, NamedAssetsCacheInSlotsOfTheirOwn) {
    WriteDef("IslandQuestDB", R"({"numScenes": 6})");
    WriteDef("ForestQuestDB", R"({"numScenes": 4})");
    // Each slot holds its own asset of the same record type, so loading the forest asset does not
    // replace the island one. The candy slot has no file and stays unloaded.
    DBAssetSlot<QuestMapDB> island, forest, candy;
    ASSERT_NE(island.Get("IslandQuestDB"), nullptr);
    EXPECT_EQ(island.Get("IslandQuestDB")->numScenes, 6);
    EXPECT_EQ(forest.Get("ForestQuestDB")->numScenes, 4);
    EXPECT_EQ(candy.Get("CandyQuestDB"), nullptr);
    EXPECT_FALSE(candy.IsLoaded());
}

TEST_F(DefinitionDatabaseTest, CardsLayoutOutsideTheListIsASingleCard) {
    GlobalDatabase db;
    db.cardLayouts = {{2, 1, 0.55f}};
    EXPECT_EQ(db.GetCardsLayout(0).GetTotalCards(), 2);
    // An index past the end and a negative one both fall back to a one-card layout, and each logs
    // a line, hence the count of two below.
    EXPECT_EQ(db.GetCardsLayout(3).GetTotalCards(), 1);
    EXPECT_EQ(db.GetCardsLayout(-1).GetTotalCards(), 1);
    EXPECT_EQ(eng::Log::Count("GetCardsLayout: no card layout"), 2);
    EXPECT_EQ((CardsLayout{2, 2, 0.5f}).ToString(), "2x2  [scale:0.5]");
    EXPECT_EQ((CardsLayout{5, 5, 1.0f}).ToString(), "5x5  [scale:1]");
}

TEST_F(DefinitionDatabaseTest, PlaceholderAvatarFollowsTheStableHash) {
    GlobalDatabase db;
    // With no avatars there is nothing to index, so the answer is an empty string and the hash is
    // not reduced modulo zero.
    EXPECT_EQ(db.GetAvatarFromId("abc"), "");
    for (int i = 0; i < 8; ++i) db.replacementAvatars.push_back("a" + std::to_string(i));
    EXPECT_EQ(db.GetAvatarFromId("abc"), "a2");  // 1099313834 mod 8
    for (const std::string id : {"4F2A9C1B7E", "", "player-7"}) {
        // Widened to 64 bits before taking the absolute value, because the lowest 32-bit value has
        // no positive counterpart in 32 bits.
        const int64_t h = std::llabs(static_cast<int64_t>(KXUtils::GetStableHashCode(id)));
        EXPECT_EQ(db.GetAvatarFromId(id), "a" + std::to_string(h % 8)) << id;
        EXPECT_EQ(db.GetAvatarFromId(id), db.GetAvatarFromId(id));
    }
}

TEST_F(DefinitionDatabaseTest, ContiguousLinesAreDrawnFromFirstToLastCell) {
    // The row gives neither `contiguous` nor `drawnLines`, so one segment is derived from its
    // first cell (0,2) to its last (4,2). The corners are marked as not contiguous and keep the
    // authored segment to (4,0), although their last cell is (4,4).
    WriteDef("GlobalDatabase", R"({"bingoLines": [
        {"id": "row", "cells": [{"x":0,"y":2},{"x":1,"y":2},{"x":2,"y":2},{"x":3,"y":2},{"x":4,"y":2}]},
        {"id": "corners", "lineType": 2, "contiguous": false, "cells": [{"x":0,"y":0},{"x":4,"y":4}],
         "drawnLines": [{"linePositions": [{"x":0,"y":0},{"x":4,"y":0}]}]}]})");
    GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->bingoLines.size(), 2u);
    const auto& row = db->bingoLines[0];
    ASSERT_EQ(row.drawnLines.size(), 1u);
    EXPECT_EQ(row.drawnLines[0].linePositions, (std::vector<eng::Vector2Int>{{0, 2}, {4, 2}}));
    const auto& corners = db->bingoLines[1];
    EXPECT_EQ(corners.lineType, BingoLineDef::LineType::FourCorners);
    ASSERT_EQ(corners.drawnLines.size(), 1u);
    EXPECT_EQ(corners.drawnLines[0].linePositions, (std::vector<eng::Vector2Int>{{0, 0}, {4, 0}}));
}

TEST_F(DefinitionDatabaseTest, PatternGridRebuiltFromItsStoredForm) {
    BingoLineDef pattern;
    std::string stored = R"({"type": 1, "id": "p7", "displayName": "Arrow", "tickArraySaved": [)";
    // The stored form is 25 flags, row by row from the top, so cell 7 = 1 * 5 + 2.
    // `GetPatternTile` with two arguments counts rows from the bottom instead: cell 0 becomes
    // (0,4) and cell 24 becomes (4,0).
    for (int i = 0; i < 25; ++i) stored += std::string(i ? "," : "") + (i == 0 || i == 7 || i == 24 ? "true" : "false");
    stored += "]}";
    ASSERT_TRUE(eng::json::FromJson(pattern, stored));
    EXPECT_EQ(pattern.GetPatternTileCount(), 3);
    EXPECT_TRUE(pattern.tickArray[2][1]);       // stored cell 7 = column 2, row 1
    EXPECT_TRUE(pattern.GetPatternTile(0, 4));  // the first stored row is the top row
    EXPECT_TRUE(pattern.GetPatternTile(4, 0));
    EXPECT_FALSE(pattern.GetPatternTile(0, 0));
    EXPECT_EQ(pattern.ToString(), "Arrow (3)  (id:p7)");

    pattern.tickArray[1][1] = true;  // edited, then written: the stored form follows the grid
    BingoLineDef back;
    ASSERT_TRUE(eng::json::FromJson(back, eng::json::ToJson(pattern)));
    EXPECT_EQ(back.GetPatternTileCount(), 4);
    // Column 1, row 1 is stored cell 1 * 5 + 1 = 6, and the one-argument lookup takes that stored
    // index.
    EXPECT_TRUE(back.GetPatternTile(6));
}

TEST_F(DefinitionDatabaseTest, CalendarSpecialDateText) {
    // `timeUnix` is in milliseconds; this value is midnight UTC on 31 October 2026.
    CalendarSpecialDate date{"Halloween", 2026, 10, 31, 1793404800000, "31 October 2026"};
    EXPECT_EQ(date.ToString(), "Halloween : 31 October 2026");
    CalendarSpecialDate copy = date.Clone();
    EXPECT_EQ(copy.timeUnix, date.timeUnix);
    EXPECT_EQ(copy.ToString(), date.ToString());
}

TEST_F(DefinitionDatabaseTest, ShippedDatabasesLoad) {
    eng::Application::SetContentPath("");  // the game's own content folder
    GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    // The pre-level screens offer layouts 0-2 and 5-7.
    const std::pair<int, int> offered[] = {{0, 1}, {1, 2}, {2, 4}, {5, 16}, {6, 20}, {7, 25}};
    for (const auto& [index, cards] : offered) EXPECT_EQ(db->GetCardsLayout(index).GetTotalCards(), cards) << index;
    EXPECT_GE(db->ballColors.size(), 6u);
    EXPECT_FALSE(db->replacementAvatars.empty());
    ASSERT_TRUE(db->buildBase_Android.has_value());
    EXPECT_GT(db->buildBase_Android->bundleVersion, 0);
    EXPECT_EQ(db->bingoLines.size(), 13u);
    // A contiguous line must have received its one derived segment; the other shipped lines are
    // expected to have none.
    for (const auto& line : db->bingoLines) { EXPECT_EQ(line.drawnLines.size(), line.contiguous ? 1u : 0u) << line.id; }

    PrefabDB* prefabs = PrefabDB::Get();
    ASSERT_NE(prefabs, nullptr);
    // Writing the record back to JSON turns its fields into entries that can be looped over, so an
    // empty prefab name is reported by its key. The expected size has to change whenever a field
    // is added or removed.
    auto written = eng::json::Value::parse(eng::json::ToJson(*prefabs));
    EXPECT_EQ(written.size(), 65u);
    for (auto it = written.begin(); it != written.end(); ++it)
        EXPECT_FALSE(it.value().get<std::string>().empty()) << it.key();
    EXPECT_EQ(eng::Log::Recent().size(), 0u);
}

TEST_F(DefinitionDatabaseTest, UnloadUnusedAssetsIsCounted) {
    // The counter is static and may already be above zero, so only the difference is checked.
    const int before = eng::Resources::unloadUnusedAssetsCount();
    eng::Resources::UnloadUnusedAssets();
    EXPECT_EQ(eng::Resources::unloadUnusedAssetsCount(), before + 1);
}
