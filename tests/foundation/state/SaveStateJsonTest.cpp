/*
 * Pins down the JSON text of the save state and the behaviour of the records and growing arrays
 * inside it. Key order is compared with a list written by hand and default values with literals,
 * so a renamed, moved or added field fails here. The reading tests show that FromJson merges text
 * into an existing state: absent fields keep their values, while a list that is present replaces
 * the old one. Everything happens in memory on local objects, without the global state or files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SerializableBoolArray.h"
#include "foundation/state/SerializableCurrencyItemArray.h"
#include "foundation/state/SerializableIntArray.h"
#include "foundation/state/SerializableStringArray.h"
#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

using eng::json::Value;

// Every key of the text's objects, depth first, as dotted paths; arrays are leaves.
void CollectKeys(const Value& v, const std::string& prefix, std::vector<std::string>& out) {
    // Ends the recursion at arrays and plain values; their own path was already added by the
    // caller.
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        // The parent goes in before its children, the same order in which the golden list is
        // built.
        out.push_back(path);
        CollectKeys(it.value(), path, out);
    }
}

// Prefixes the fields without adding the record itself: Expand("ftue", {"steps"}) gives just
// "ftue.steps". Callers push the record's own key first.
std::vector<std::string> Expand(const std::string& record, const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    for (const auto& f : fields) out.push_back(record + "." + f);
    return out;
}

// Shared by gameEventDef and nextEventDef, which hold the same fields in the same order.
const std::vector<std::string> kGameEventDefKeys = {
    "overallIndex", "uniqueID", "numItems", "eventID",       "title",       "introText",
    "winText",      "loseText", "itemName", "startTimeUnix", "endTimeUnix", "playableUntilTimeUnix"};

// The key sequence of a fresh tree, written out from the record tables rather than from the code.
std::vector<std::string> GoldenFreshTreeKeys() {
    std::vector<std::string> k;
    auto add = [&k](const std::string& record, const std::vector<std::string>& fields) {
        k.push_back(record);
        for (const auto& f : Expand(record, fields)) k.push_back(f);
    };
    add("systemInfo", {"timeStamp", "gameBuildVersion", "abTestValue", "graphicsDeviceType"});
    add("newGameFeatures", {"viewedIDs"});
    add("ftue", {"steps"});
    add("stampAwardCollection", {"typeNums"});
    add("scratchcards", {"currentType"});
    add("badges", {"badgesList"});
    add("ingotQuest", {"lastTime", "currentNumWon", "numIngotsCollected", "sceneDefIndex", "patternDefIndex",
                       "numWinsBeforeReset", "collectedPatterns"});
    add("cityQuest", {"litterTotal", "numPrizesAwarded"});
    add("notesRead", {"guids"});
    add("videoAdProgressiveReward", {"lastDayWatched", "firstRewardDayInSequence"});
    // Written in pieces because firstUseDateTime is an object: its inner key has to follow it
    // directly, before the remaining progress fields.
    k.push_back("progress");
    for (const auto& f : Expand("progress", {"stampCollectionValue", "numGamesPlayed", "NumBingosWon", "NumHRBingosWon",
                                             "firstTimeHubBeenShown", "facebookGiftHasBeenGiven",
                                             "facebookLikeHasBeenPressed", "bonusCount", "firstUseDateTime"}))
        k.push_back(f);
    k.push_back("progress.firstUseDateTime.dateTimeLong");
    for (const auto& f : Expand("progress", {"firstTimeSetupHasBeenDone", "betLevelIndex", "facebookTestLinkageCount"}))
        k.push_back(f);
    add("menuState", {"tab_inventory", "tab_shop", "tab_purchasing", "tab_settings", "tab_numCardsTab",
                      "tab_highRollerNumCardsTab", "scrollPos_mainHub", "scrollPos_albumQuest"});
    // gameEventDef stands last in this call so that its inner keys can follow at once.
    // nextEventDef is pushed separately for the same reason.
    add("currentGameEvent", {"uniqueID", "numCurrency", "state", "gameEventDef"});
    for (const auto& f : Expand("currentGameEvent.gameEventDef", kGameEventDefKeys)) k.push_back(f);
    k.push_back("currentGameEvent.nextEventDef");
    for (const auto& f : Expand("currentGameEvent.nextEventDef", kGameEventDefKeys)) k.push_back(f);
    add("rateApp", {"numRateAppStarts", "beenRated"});
    add("storylineNodesShown", {"list", "def"});
    add("currency", {"list"});
    add("ownedShopItems", {"list", "def"});
    add("selectedShopItems", {"list", "def"});
    add("inventoryItems", {"list", "def"});
    // A plain value at the top level, so it has no inner keys.
    k.push_back("lastViewedShopNumPlays");
    add("stamps", {"numStamps", "stamps_common"});
    k.insert(k.end(), {"stamps.stamps_common.list", "stamps.stamps_common.def", "stamps.stamps_unusual",
                       "stamps.stamps_unusual.list", "stamps.stamps_unusual.def", "stamps.stamps_rare",
                       "stamps.stamps_rare.list", "stamps.stamps_rare.def"});
    // Dotted names reach one level deeper: "creatures.list" under the record "creatures" becomes
    // "creatures.creatures.list".
    add("creatures", {"creatures", "creatures.list"});
    add("highRollers", {"numTickets", "numPrizesAwarded"});
    add("unlocks", {"unlockIDs", "unlockIDs.list", "unlockIDs.def", "newlyUnlockedIDs", "newlyUnlockedIDs.list",
                    "newlyUnlockedIDs.def"});
    k.push_back("stats");
    for (const auto& f :
         Expand("stats", {"versionNumber", "gameBuildNumber", "last_day_played", "last_reset_time_binary"}))
        k.push_back(f);
    // These names come from the code's own table, so the golden list follows a change there; what
    // it checks is that the counters stand after the four header fields.
    for (const auto& c : SaveState_Stats::Counters())
        k.push_back(std::string("stats.") + c.field);  // order tested apart
    add("albumProgress", {"list"});
    add("settings", {"fullFrameRate", "autoDaub", "horizCardLayout", "useDauberSFX", "sfxVolume", "musicVolume",
                     "voVolume", "callSpeedLevel", "qualityLevel", "roomAudio", "vibrationLevel", "bingoAnimSpeed"});
    add("debugSettings", {"showDebugBox"});
    add("bingoSettings", {"numCardsIndex"});
    add("boosters", {"list"});
    k.insert(k.end(), {"numTotalPlayTokensCollectedSinceLastHighscoreSent_Daily", "timedChallenges",
                       "numChallengesCompleted", "numChallengesFailed", "adsRemoved"});
    return k;
}

// A failed parse is recorded and an empty object returned, so callers go on to compare instead of
// dereferencing an empty optional. ASSERT_TRUE could not be used here, as it requires a function
// returning void.
Value Tree(const SaveState_GameVars& state) {
    auto tree = eng::json::Parse(state.ToJson());
    EXPECT_TRUE(tree && tree->is_object());
    return tree ? *tree : Value::object();
}

}  // namespace

TEST(SaveStateJson, FreshTreeKeySequenceIsTheGoldenOne) {
    const Value tree = Tree(SaveState_GameVars{});
    std::vector<std::string> keys;
    CollectKeys(tree, "", keys);
    EXPECT_EQ(keys, GoldenFreshTreeKeys());
    EXPECT_EQ(tree.size(), 35u);
    EXPECT_EQ(tree.begin().key(), "systemInfo");
    // Sorted by name, adsRemoved would come first. Finding it last shows that the parsed tree
    // keeps the order of the text.
    EXPECT_EQ((--tree.end()).key(), "adsRemoved");
}

TEST(SaveStateJson, FreshTreeHoldsItsDefaults) {
    const Value t = Tree(SaveState_GameVars{});
    // The 64 steps are written out even when none is done, so the list's length is part of the
    // saved form.
    EXPECT_EQ(t["ftue"]["steps"], Value(std::vector<bool>(64, false)));
    EXPECT_EQ(t["stampAwardCollection"]["typeNums"], Value::parse("[0,0,0]"));
    // The non-zero defaults.
    EXPECT_EQ(t["systemInfo"],
              Value::parse(R"({"timeStamp":"","gameBuildVersion":-1,"abTestValue":-1,"graphicsDeviceType":4})"));
    EXPECT_EQ(t["ingotQuest"]["sceneDefIndex"], -1);
    EXPECT_EQ(t["ingotQuest"]["patternDefIndex"], -1);
    EXPECT_EQ(t["videoAdProgressiveReward"], Value::parse(R"({"lastDayWatched":-1,"firstRewardDayInSequence":-1})"));
    EXPECT_EQ(t["menuState"]["scrollPos_mainHub"], 1);
    EXPECT_EQ(t["currentGameEvent"]["state"], -1);
    EXPECT_EQ(t["currentGameEvent"]["gameEventDef"]["uniqueID"], "");
    EXPECT_EQ(t["settings"], Value::parse(R"({"fullFrameRate":true,"autoDaub":false,"horizCardLayout":false,)"
                                          R"("useDauberSFX":true,"sfxVolume":1,"musicVolume":1,"voVolume":1,)"
                                          R"("callSpeedLevel":0.5,"qualityLevel":1,"roomAudio":0,)"
                                          R"("vibrationLevel":0.5,"bingoAnimSpeed":0.5})"));
    for (const char* header : {"versionNumber", "gameBuildNumber", "last_day_played"})
        EXPECT_EQ(t["stats"][header], -1);
    EXPECT_EQ(t["progress"]["firstUseDateTime"]["dateTimeLong"], 0);
    EXPECT_EQ(t["timedChallenges"], Value::array());
}

TEST(SaveStateJson, FreshTreeRoundTripsToTheSameText) {
    SaveState_GameVars original;
    // A fresh state has no timed challenges, so three are added to take list elements through the
    // round trip too.
    original.timedChallenges.resize(3);
    const std::string text = original.ToJson();
    SaveState_GameVars copy;
    ASSERT_TRUE(copy.FromJson(text));
    // Comparing texts covers each written field without naming it here.
    EXPECT_EQ(copy.ToJson(), text);
    EXPECT_EQ(text.find(' '), std::string::npos);  // compact
}

TEST(SaveStateJson, ReadingOneFieldChangesThatFieldAlone) {
    SaveState_GameVars state;
    const std::string before = state.ToJson();
    ASSERT_TRUE(state.FromJson(R"({"settings":{"sfxVolume":0.25}})"));
    EXPECT_FLOAT_EQ(state.settings.sfxVolume, 0.25f);
    EXPECT_FLOAT_EQ(state.settings.musicVolume, 1);
    EXPECT_FLOAT_EQ(state.settings.callSpeedLevel, 0.5f);
    // With the one changed field back at its default, equal texts prove that reading touched
    // nothing else.
    state.settings.sfxVolume = 1;
    EXPECT_EQ(state.ToJson(), before);
}

TEST(SaveStateJson, AListInTheTextReplacesTheWholeList) {
    SaveState_GameVars state;
    // Three entries against one in the text: a merge by position would leave "b" and "c" behind.
    state.ownedShopItems.list = {"a", "b", "c"};
    state.badges.badgesList.resize(2);
    ASSERT_TRUE(state.FromJson(R"({"ownedShopItems":{"list":["z"]},"badges":{"badgesList":[{"badgeID":"x"}]}})"));
    EXPECT_EQ(state.ownedShopItems.list, std::vector<std::string>{"z"});
    ASSERT_EQ(state.badges.badgesList.size(), 1u);
    EXPECT_EQ(state.badges.badgesList[0].badgeID, "x");
    EXPECT_EQ(state.badges.badgesList[0].badgeType, BadgeType::None);  // the element's own default
}

TEST(SaveStateJson, AClearedGameEventReadsBackAsAnEmptyDefinition) {
    SaveState_GameVars state;
    GameEventDef def;
    def.uniqueID = "spring-1";
    def.numItems = 30;
    // Non-zero times make the zeros checked after reading back meaningful.
    def.startTimeUnix = 1700000000000;
    def.endTimeUnix = 1700600000000;
    state.currentGameEvent.InitEvent(def);
    EXPECT_EQ(state.currentGameEvent.uniqueID, "spring-1");
    EXPECT_EQ(state.currentGameEvent.state, GameEventState::Active_NotViewed);
    // Clearing empties the optional, but the JSON still carries a full definition with default
    // values. After a reload has_value() is therefore true even without an event, and the empty
    // uniqueID is what shows there is none.
    state.currentGameEvent.ClearEvent();
    EXPECT_FALSE(state.currentGameEvent.gameEventDef.has_value());

    SaveState_GameVars back;
    ASSERT_TRUE(back.FromJson(state.ToJson()));
    ASSERT_TRUE(back.currentGameEvent.gameEventDef.has_value());
    EXPECT_EQ(back.currentGameEvent.gameEventDef->uniqueID, "");
    EXPECT_EQ(back.currentGameEvent.gameEventDef->startTimeUnix, 0);
    EXPECT_EQ(back.currentGameEvent.gameEventDef->endTimeUnix, 0);
    EXPECT_EQ(back.currentGameEvent.gameEventDef->playableUntilTimeUnix, 0);
    EXPECT_EQ(back.currentGameEvent.state, GameEventState::InitialState);
}

TEST(SaveStateJson, ShortFixedListsFromAFileKeepTheirLength) {
    SaveState_GameVars state;
    // These lists have a fixed length, so a shorter one from the text is filled up: [4] becomes 4,
    // 0, 0. Without the padding, reading steps[63] would run past the end.
    ASSERT_TRUE(state.FromJson(R"({"ftue":{"steps":[true]},"stampAwardCollection":{"typeNums":[4]}})"));
    EXPECT_TRUE(state.ftue.steps[0]);
    EXPECT_FALSE(state.ftue.steps[63]);
    EXPECT_EQ(state.stampAwardCollection.typeNums, (std::vector<int>{4, 0, 0}));
}

TEST(SerializableArrays, GrowToAnyIndexReadOrWritten) {
    // The constructor argument is the filler for new elements. Merely reading index 5 of the empty
    // list grows it to six elements, each 7.
    SerializableIntArray ints(7);
    EXPECT_EQ(ints[5], 7);
    EXPECT_EQ(ints.list, std::vector<int>(6, 7));
    EXPECT_EQ(ints.Count(), 6);
    EXPECT_EQ(ints.Length(), 6);

    SerializableCurrencyItemArray currencies;
    // Writing index 2 also creates entries 0 and 1 as default items, which are Coins with an
    // amount of 0.
    currencies[2] = SaveState_CurrencyItem{CurrencyType::BingoTokens, 40};
    ASSERT_EQ(currencies.Count(), 3);
    EXPECT_EQ(currencies.list[0].currencyType, CurrencyType::Coins);
    EXPECT_EQ(currencies.list[1].amt, 0);
    EXPECT_EQ(currencies.list[2].amt, 40);

    SerializableBoolArray flags(true);
    // Index 0 is filled with the default true on the way to index 1, which is then overwritten
    // with false.
    flags[1] = false;
    EXPECT_EQ(flags.list, (std::vector<bool>{true, false}));

    SerializableStringArray texts(std::string("?"));
    EXPECT_EQ(texts[0], "?");
    // The read of index 0 above put one element into the list, and the filler is saved along with
    // it under "def".
    EXPECT_EQ(eng::json::ToJson(texts), R"({"list":["?"],"def":"?"})");
}

TEST(SerializableArrays, StrangeGrowthAndNegativeIndexesChangeNothing) {
    SerializableIntArray ints;
    // The argument is the highest index wanted, not a count, so 2 leaves three elements.
    ints.ResizeList(2);
    eng::Log::ClearRecent();
    // Index 1 needs two elements and three exist, so the amount to add is 2 - 3 = -1. It is logged
    // and the list is not shortened.
    ints.ResizeList(1);
    EXPECT_TRUE(eng::Log::Contains("ResizeList trying to add strange amount -1"));
    EXPECT_EQ(ints.Count(), 3);
    // The assignment compiles and runs, but the 9 lands in no element of the list.
    ints[-1] = 9;
    EXPECT_EQ(ints.list, std::vector<int>(3, 0));
    EXPECT_TRUE(eng::Log::Contains("negative index -1"));
}

TEST(SaveStateRecords, SmallOperations) {
    SaveState_StampCollection stamps;
    // The returned pointers point into the record itself, so they are valid only while stamps
    // exists. Indexes outside 0 to 2 give null, which callers have to check.
    EXPECT_EQ(stamps.GetListByRarity(StampRarity::Common), &stamps.stamps_common);
    EXPECT_EQ(stamps.GetListByRarityIndex(1), &stamps.stamps_unusual);
    EXPECT_EQ(stamps.GetListByRarity(StampRarity::Rare), &stamps.stamps_rare);
    EXPECT_EQ(stamps.GetListByRarityIndex(3), nullptr);
    EXPECT_EQ(stamps.GetListByRarityIndex(-1), nullptr);

    SaveData_Badge badge{BadgeType::IslandQuest, "island_3", 2};
    EXPECT_EQ(badge.ToString(), "IslandQuest : island_3 : 2");
    // The clone is compared through its text, which covers the three values the badge was built
    // from.
    EXPECT_EQ(badge.Clone().ToString(), badge.ToString());
}
