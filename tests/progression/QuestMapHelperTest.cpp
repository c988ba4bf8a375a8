/*
 * Pins down the quest map's arithmetic: how a currency balance becomes a scene and node, and how a
 * win becomes the list of steps the map plays back. Node thresholds count from the start of their
 * scene, while balances run over the whole quest, so scene 1 of the sample data starts at 400 and
 * its nodes complete at 450 and 520. CalculateSequence takes the balance after the win and the
 * amount won, and starts from their difference. The later tests load the three real maps and look
 * up the selfie spots that a node opens.
 */
#include <gtest/gtest.h>

#include "progression/QuestMapHelper.h"
#include "progression/StandardQuestDB.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"
#include "tests/support/TestWorld.h"

namespace {

using Type = QuestStageAdvancePlaybackItemType;
using Item = QuestStageAdvancePlaybackItem;

// Scene 0 with nodes 100, 250, 400; scene 1 with nodes 50, 120.
StandardQuestDB TwoScenes() {
    StandardQuestDB db;
    StandardQuestDef a, b;
    a.displayName = "A";
    b.displayName = "B";
    for (int v : {100, 250, 400}) a.nodes.push_back({v});
    for (int v : {50, 120}) b.nodes.push_back({v});
    db.questDefs = {a, b};
    return db;
}

// Builds an expected step: type, scene, node, the amount counted up, and the quest-wide balance at
// which the step begins. Steps that carry no currency leave the last two at 0.
Item I(Type t, int s, int n, int amount = 0, int current = 0) { return {t, s, n, amount, current}; }

}  // namespace

TEST(StandardQuestDBTest, ThresholdsAreCumulativeOverTheScenes) {
    const StandardQuestDB db = TwoScenes();
    EXPECT_EQ(db.GetCurrencyNeededTotal(), 520);
    EXPECT_EQ(db.GetMinCurrencyForScene(1), 400);
    EXPECT_EQ(db.GetMaxCurrencyForScene(1), 520);
    EXPECT_EQ(db.GetCurrencyNeededForNode(1, 0), 450);
    // Node -1 stands for the start of the scene, so the answer is the scene's base without any
    // node added.
    EXPECT_EQ(db.GetCurrencyNeededForNode(1, -1), 400);
    EXPECT_EQ(db.GetSceneDef(2), nullptr);
    EXPECT_EQ(db.GetSceneDef(-1), nullptr);
    EXPECT_EQ(db.GetSceneDef(1)->ToString(), "B : 2");

    struct Case {
        int balance, scene, node;
    };
    // Reaching a threshold already moves on to the next node: 99 is node 0, 100 is node 1. 400
    // leaves scene 0 for scene 1, and from 520 on the node is 2, one past the last, which marks
    // the finished quest.
    for (const Case& c : {Case{0, 0, 0}, Case{99, 0, 0}, Case{100, 0, 1}, Case{399, 0, 2}, Case{400, 1, 0},
                          Case{450, 1, 1}, Case{520, 1, 2}, Case{9999, 1, 2}}) {
        // Starting at -1 shows up an output that was never written, since 0 is a valid answer for
        // both.
        int scene = -1, node = -1;
        EXPECT_TRUE(db.GetHighestSceneAndNode(c.balance, scene, node));
        EXPECT_EQ(scene, c.scene) << c.balance;
        EXPECT_EQ(node, c.node) << c.balance;
    }
    EXPECT_FALSE(db.HasFinishedQuest(519));
    EXPECT_TRUE(db.HasFinishedQuest(520));

    // The base is the quest-wide threshold of the node before, and the local amount is the
    // distance from that base: node 1 of scene 1 takes 120 - 50 = 70.
    EXPECT_EQ(db.GetCurrencyBaseForNode(0, 0), 0);
    EXPECT_EQ(db.GetCurrencyBaseForNode(0, 2), 250);
    EXPECT_EQ(db.GetCurrencyBaseForNode(1, 0), 400);
    EXPECT_EQ(db.GetCurrencyNeededForNodeLocal(0, 0), 100);
    EXPECT_EQ(db.GetCurrencyNeededForNodeLocal(1, 0), 50);
    EXPECT_EQ(db.GetCurrencyNeededForNodeLocal(1, 1), 70);
    EXPECT_EQ(db.GetCurrencyNeededForPreviousNodeLocal(0, 0), 0);
    // The node before the first one of scene 1 is the last of scene 0, so the lookup crosses the
    // scene: 400 - 250 = 150.
    EXPECT_EQ(db.GetCurrencyNeededForPreviousNodeLocal(1, 0), 150);
    EXPECT_EQ(db.GetCurrencyNeededForPreviousNodeLocal(0, 2), 150);
}

TEST(StandardQuestDBTest, TestNodesGrowByAStepThatGrowsToItsCap) {
    StandardQuestDef def;
    def.setup_max = 200;
    def.AddTestNodes();
    std::vector<int> values;
    for (const auto& n : def.nodes) values.push_back(n.currencyNeeded);
    // The steps between nodes are 100, 120, 140, 160, 180 and 200, and then stay at 200, which is
    // setup_max.
    EXPECT_EQ(values, (std::vector<int>{100, 200, 320, 460, 620, 800, 1000, 1200, 1400, 1600}));
}

TEST(QuestMapHelperTest, PlaybackOfAWinInsideAScene) {
    // The balance before the win was 290 - 200 = 90. The three count-ups of 10, 150 and 40 add up
    // to the 200 won, each starting where the one before ended. 290 is short of 400, so node 2
    // does not complete.
    EXPECT_EQ(QuestMapHelper::CalculateSequence(TwoScenes(), 290, 200),
              (std::vector<Item>{I(Type::NextScene, 0, 0, 0, 90), I(Type::LevelStart, 0, 0, 0, 90),
                                 I(Type::Countup, 0, 0, 10, 90), I(Type::NodeComplete, 0, 0), I(Type::Advance, 0, 1),
                                 I(Type::Countup, 0, 1, 150, 100), I(Type::NodeComplete, 0, 1), I(Type::Advance, 0, 2),
                                 I(Type::Countup, 0, 2, 40, 250)}));
}

TEST(QuestMapHelperTest, PlaybackIntoTheNextSceneStoppingOnAThreshold) {
    // From 300, 100 finishes scene 0 and the other 50 finish node 0 of scene 1. With nothing left,
    // no Advance to node 1 follows.
    EXPECT_EQ(
        QuestMapHelper::CalculateSequence(TwoScenes(), 450, 150),
        (std::vector<Item>{I(Type::NextScene, 0, 2, 0, 300), I(Type::LevelStart, 0, 2, 0, 300),
                           I(Type::Countup, 0, 2, 100, 300), I(Type::NodeComplete, 0, 2), I(Type::NextScene, 1, 0),
                           I(Type::Countup, 1, 0, 50, 400), I(Type::NodeComplete, 1, 0)}));
}

TEST(QuestMapHelperTest, EdgesOfThePlayback) {
    const StandardQuestDB db = TwoScenes();
    // Nothing won: only the position.
    EXPECT_EQ(QuestMapHelper::CalculateSequence(db, 120, 0),
              (std::vector<Item>{I(Type::NextScene, 0, 1, 0, 120), I(Type::LevelStart, 0, 1, 0, 120)}));
    // Finished before the game: the last node of the last scene, with the total.
    EXPECT_EQ(QuestMapHelper::CalculateSequence(db, 700, 100),
              (std::vector<Item>{I(Type::NextScene, 1, 1, 0, 520), I(Type::LevelStart, 1, 1, 0, 520)}));
    // Completing a scene with nothing left still moves to the next scene.
    const auto exact = QuestMapHelper::CalculateSequence(db, 400, 50);
    // Unlike a node inside a scene, where the playback ends on NodeComplete, a finished scene is
    // followed by the move even at a win that stops on 400.
    EXPECT_EQ(exact.back(), I(Type::NextScene, 1, 0));
    // Past the end: the quest completes one past the last scene and the rest is not played.
    const auto past = QuestMapHelper::CalculateSequence(db, 1000, 500);
    // From 500 only 20 are needed to reach 520; the other 480 get no steps. Scene 2 does not exist
    // and serves only as the position after the end.
    EXPECT_EQ(past.back(), I(Type::QuestComplete, 2, 0));
    EXPECT_EQ(past[past.size() - 2], I(Type::NodeComplete, 1, 1));
    EXPECT_EQ(past.front().ToString(), "NextScene : 1 : 1 : 0 : 500");
}

TEST(QuestMapHelperTest, PlanningStopsAfterFiveHundredAndOnePasses) {
    StandardQuestDB db;
    StandardQuestDef scene;
    // Thresholds 1 to 600 make every node cost a single unit, so a win of 600 crosses all of them
    // and each pass of the planner completes one.
    for (int i = 1; i <= 600; ++i) scene.nodes.push_back({i});
    db.questDefs = {scene};
    const auto items = QuestMapHelper::CalculateSequence(db, 600, 600);
    // The limit ends the plan quietly: the last 99 nodes get no steps, although the balance covers
    // them.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.type == Type::NodeComplete; }),
              501);
}

class QuestAssetsTest : public TestWorld {};

TEST_F(QuestAssetsTest, TheThreeQuestMapsLoadWithTheirCurrencies) {
    struct Case {
        StandardQuestDB* (*get)();
        CurrencyType currency;
    };
    for (const Case& c : {Case{StandardQuestDB::Island, CurrencyType::IslandQuestTokens},
                          Case{StandardQuestDB::Forest, CurrencyType::ForestQuestTokens},
                          Case{StandardQuestDB::Candy, CurrencyType::CandyQuestTokens}}) {
        StandardQuestDB* db = c.get();
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->currencyType, c.currency);
        ASSERT_GE(db->GetNumScenes(), 1);
        for (const auto& scene : db->questDefs) {
            ASSERT_GE(scene.GetNumNodes(), 1) << scene.displayName;
            // Equal neighbours are allowed here; only a threshold that falls below the one before
            // it fails.
            for (int n = 1; n < scene.GetNumNodes(); ++n)
                EXPECT_LE(scene.GetNode(n - 1).currencyNeeded, scene.GetNode(n).currencyNeeded);
        }
        EXPECT_EQ(db, c.get());  // cached
        // A balance maps to a scene and a node.
        int scene = -1, node = -1;
        // One over the threshold of node 2 in scene 1 means that node is done and node 3 is in
        // progress, which is what the lookup must answer.
        const int balance = db->GetCurrencyNeededForNode(1, 2) + 1;
        ASSERT_TRUE(db->GetHighestSceneAndNode(balance, scene, node));
        EXPECT_EQ(scene, 1);
        EXPECT_EQ(node, 3);
    }
}

TEST(QuestMapHelperSelfieTest, ANodeOpensTheFirstSpotOfItsMapSceneAndNode) {
    // There is no fixture here, so the test resets the run state itself, before and after;
    // otherwise the provided unlocks would stay for whichever test runs next.
    ResetGameRunState();
    UnlocksDB db;
    auto spot = [](GameplayMode mode, int scene, int node, const char* title) {
        SelfieCamDefAsset a;
        a.def.gameplayMode = mode;
        a.def.unlockSceneNumber = scene;
        a.def.unlockNodeNumber = node;
        a.def.titleText = title;
        return a;
    };
    // Spots number scenes and nodes from 1, while the lookup takes indices from 0: scene 0, node 2
    // finds the spot at 1, 3. Two island spots share that place, and the earlier in the list wins.
    db.selfieCamAssetDefs = {
        spot(GameplayMode::ForestQuest, 1, 3, "forest"), spot(GameplayMode::IslandQuest, 1, 3, "first"),
        spot(GameplayMode::IslandQuest, 1, 3, "second"), spot(GameplayMode::IslandQuest, 2, 1, "beach")};
    UnlocksDB::Provide(db);
    const SelfieCamDef* found = QuestMapHelper::TestSelfieUnlocks(GameplayMode::IslandQuest, 0, 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->titleText, "first");
    ASSERT_TRUE(QuestMapHelper::TestSelfieUnlocks(GameplayMode::IslandQuest, 1, 0));
    EXPECT_EQ(QuestMapHelper::TestSelfieUnlocks(GameplayMode::IslandQuest, 1, 0)->titleText, "beach");
    EXPECT_EQ(QuestMapHelper::TestSelfieUnlocks(GameplayMode::CandyQuest, 0, 2), nullptr) << "another map's spot";
    EXPECT_EQ(QuestMapHelper::TestSelfieUnlocks(GameplayMode::IslandQuest, 0, 3), nullptr);
    ResetGameRunState();
}
