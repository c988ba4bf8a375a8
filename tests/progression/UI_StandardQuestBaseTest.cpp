/*
 * Plays the island quest map after games of different size and checks what the player sees and is
 * paid. OpenAfterGame takes the token balance and the win already included in it, so the playback
 * starts from balance minus win and walks through count-ups, completed nodes and scene changes.
 * Chests are granted through the backend, and a marker for each player records the token total up
 * to which nodes have been paid. The later tests break off visits, sessions and replies to show
 * that an owed reward is paid later, and only once. Most tests use nodes completed at totals of
 * 100, 250, 400 and 450, with a last one reached by 520.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/BingoGameplaySettings.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Client.h"
#include "platform/engine/Time.h"
#include "progression/QuestNodeRewards.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/progression/QuestMapTestWorld.h"

using Type = QuestStageAdvancePlaybackItemType;

namespace {
class QuestMapScreenTest : public QuestMapTestWorld {
protected:
    // Runs until the playback reaches the item (its routine has begun it).
    bool RunToItem(int index, int maxFrames = 1200) {
        // Screen() is tested on every pass because the screen may not exist yet. An index already
        // past the wanted one also counts as reached.
        return RunUntil([&] { return Screen() && Screen()->playbackItemIndex >= index; }, maxFrames);
    }
    // Grows over the whole test, so a test that checks two visits has to clear it in between.
    std::vector<std::string> StoryTitles;
    // Closes stories as they come, noting their titles, until pred or maxFrames.
    bool RunClosingStories(const std::function<bool()>& pred, int maxFrames = 3000) {
        // The title has to be noted before CloseStory, since the popup may be gone afterwards.
        // Popups already closed, or whose button is not showing yet, are skipped so that no title
        // is noted early or twice. A pass that closes a story runs no frame here, so maxFrames
        // limits passes rather than exact frames.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            for (auto* popup : eng::FindObjectsOfType<UI_StorylinePopup>())
                if (!popup->hasBeenClosed && popup->textTitle && popup->buttonOK &&
                    popup->buttonOK->gameObject()->activeInHierarchy()) {
                    StoryTitles.push_back(popup->textTitle->text);
                    break;
                }
            if (!CloseStory()) RunFrames(1);
        }
        return pred();
    }
    // Runs until the pre-level screen opens, closing stories; answers the stories closed.
    int RunToPreLevel(int maxFrames = 900) {
        int stories = 0;
        for (int i = 0; i < maxFrames && !PreLevelOpened(); ++i) {
            RunFrames(1);
            if (CloseStory()) ++stories;
        }
        // Grants may still be travelling when the pre-level screen opens; waiting for the client
        // to fall idle makes a chest count taken afterwards final.
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
        return stories;
    }
};
}  // namespace

TEST(QuestMapCountupTest, StepsShrinkNearTheTarget) {
    struct Case {
        int distance, step;
    };
    // The step depends on the distance left: above 500 it is 10, above 100 it is 5, and otherwise
    // 1. The cases sit on both sides of each limit, and a distance of 0 still gives 1.
    for (const Case& c : {Case{501, 10}, Case{500, 5}, Case{101, 5}, Case{100, 1}, Case{1, 1}, Case{0, 1}})
        EXPECT_EQ(UI_StandardQuestBase::GetCountupAmt(1000, 1000 + c.distance), c.step) << c.distance;
}

TEST_F(QuestMapScreenTest, ACountUpOfAThousandTakes230FramesAndTheCounterFallsByExactlyThat) {
    StandardQuestDB db = TwoScenes();
    // A single node of 5000 keeps the whole thousand inside one count-up, with no completed node
    // to interrupt it.
    db.questDefs[0].nodes = {{5000}};
    StandardQuestDB::islandAsset.Provide(db);
    OpenAfterGame(1000, 1000);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->currentTokensText->text, "1000");
    ASSERT_TRUE(RunUntil([&] { return Screen()->runtimeTokensRemaining < 1000; }, 600));
    // Starts at 1 because the wait above ended on the first step. Going from 1000 to 500 takes 50
    // steps of 10, from 500 to 100 takes 80 steps of 5, and the last 100 take 100 steps of 1: 230
    // in all.
    int frames = 1;
    int last = Screen()->runtimeTokensRemaining;
    while (Screen()->runtimeTokensRemaining > 0 && frames < 1000) {
        RunFrames(1);
        // Only frames that move the counter are counted, so a pause in the playback would not
        // change the result.
        if (Screen()->runtimeTokensRemaining != last) ++frames;
        last = Screen()->runtimeTokensRemaining;
    }
    EXPECT_EQ(frames, 230);
    RunFrames(3);
    EXPECT_EQ(Screen()->currentTokensText->text, "0");
    EXPECT_EQ(Screen()->GetLevelNode(0)->currentTokensText->text(), "1000");
    EXPECT_EQ(Screen()->GetLevelNode(0)->requiredTokensText->text(), "5000");
}

TEST_F(QuestMapScreenTest, TheFirstExamplePlaysNineItemsWithTwoRewardsAndTheirTimings) {
    // The total goes from 90 to 290 and passes the nodes at 100 and 250. The count-ups are
    // therefore 10, 150 and 40, which add up to the win of 200; item 5 is the middle one.
    OpenAfterGame(290, 200);
    UI_IslandQuestMap* s = Screen();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->playbackList.size(), 9u);
    EXPECT_EQ(s->playbackList[3].type, Type::NodeComplete);
    EXPECT_EQ(s->playbackList[5].type, Type::Countup);
    EXPECT_EQ(s->playbackList[5].amount, 150);

    // The completed node shows for 2.5 s, then its chest story.
    ASSERT_TRUE(RunToItem(3));
    // The clock is read as soon as the item begins; the tolerance of 0.05 s leaves room for the
    // frames between the event and the check.
    const float shown = eng::Time::time();
    ASSERT_TRUE(RunUntil([&] { return !s->GetLevelNode(0)->levelCompletedGO->activeSelf(); }, 400));
    EXPECT_NEAR(eng::Time::time() - shown, UI_StandardQuestBase::kNodeCompletedSeconds, 0.05f);
    // Advance: the next node pops up for 1 s before the walk.
    ASSERT_TRUE(RunClosingStories([&] { return s->playbackItemIndex >= 4; }));
    const float popped = eng::Time::time();
    EXPECT_EQ(s->GetLevelNode(1)->currentTokensText->text(), "0");
    EXPECT_EQ(s->GetLevelNode(1)->requiredTokensText->text(), "150");
    ASSERT_TRUE(RunUntil([&] { return s->realtimeState == RealtimeState::Advancing; }, 200));
    EXPECT_NEAR(eng::Time::time() - popped, UI_StandardQuestBase::kNodePopupSeconds, 0.05f);

    // Stories hold the playback until they are closed, so it can only reach its end if they are
    // closed along the way.
    ASSERT_TRUE(RunClosingStories([&] { return !s->isDoingPlaybackSequence; }));
    EXPECT_EQ(s->playbackItemIndex, 9);
    EXPECT_EQ(s->DEBUG_NumRewards, 2);
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
    EXPECT_EQ(Chests(), 2);
    EXPECT_EQ(s->currentTokensText->text, "0");
    EXPECT_EQ(s->realtimeState, RealtimeState::CountingUp) << "the state is never reset";
    // The marker rests at 250, the last node passed, and not at the balance of 290.
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo(player, "IslandQuestDB", -1), 250);
}

TEST_F(QuestMapScreenTest, NodePathRatiosAndTheWalkBetweenNodes) {
    StandardQuestDB db = TwoScenes();
    db.questDefs[0].nodes = {{100}, {200}, {300}, {400}, {500}};
    StandardQuestDB::islandAsset.Provide(db);
    OpenAfterGame(0, 0);
    UI_IslandQuestMap* s = Screen();
    ASSERT_TRUE(s);
    ASSERT_TRUE(RunUntil([&] { return !s->isDoingPlaybackSequence; }, 600));
    ASSERT_EQ(s->levelNodes.size(), 5u);
    s->splineStartOffset = 0.1f;
    s->splineEndOffset = 0.9f;
    // Nodes are spread evenly between the two offsets: with five nodes, node 2 lies at 0.1 + 0.8 *
    // 2/4 = 0.5 and node 1 at 0.1 + 0.8 * 1/4 = 0.3.
    EXPECT_FLOAT_EQ(s->GetNodeT(2), 0.5f);
    EXPECT_FLOAT_EQ(s->GetNodeT(1), 0.3f);

    bool ended = false;
    // The wrapper raises the flag only when the whole walk has returned, including its final wait.
    // Screen and flag come in as parameters, which are copied into the coroutine's frame; captures
    // would live in the lambda object instead and could be gone when the routine resumes.
    auto walk = [](eng::Ref<UI_StandardQuestBase> self, bool* done) -> eng::Routine {
        eng::Routine w = UI_StandardQuestBase::WalkToNodeCR(self, 2);
        co_await std::move(w);
        *done = true;
    };
    s->StartCoroutine(walk(eng::Ref<UI_StandardQuestBase>(s), &ended));
    // No frame has run yet, so the walk must put the avatar on node 1 as it starts. It then covers
    // 0.2 in two seconds, which makes 0.4 the halfway point after one.
    EXPECT_NEAR(s->normalizedAvatarPosOnSpline, 0.3f, 1e-4f);
    RunSeconds(1);
    EXPECT_NEAR(s->normalizedAvatarPosOnSpline, 0.4f, 0.01f);
    EXPECT_EQ(s->realtimeState, RealtimeState::Advancing);
    RunSeconds(1.05f);
    EXPECT_NEAR(s->normalizedAvatarPosOnSpline, 0.5f, 1e-4f);
    EXPECT_FALSE(ended) << "it waits 0.6 s after arriving";
    RunSeconds(0.6f);
    EXPECT_TRUE(ended);
}

TEST_F(QuestMapScreenTest, PlayDuringACountUpPaysEveryRemainingRewardOnceThenOpensThePreLevelScreen) {
    OpenAfterGame(290, 200);
    // Item 2 is the short count from 90 to 100, so neither of the two rewards has been reached
    // when Play is pressed.
    ASSERT_TRUE(RunToItem(2));
    ASSERT_EQ(Screen()->playbackList[2].type, Type::Countup);
    ASSERT_TRUE(Press(StandardButtonType::Continue_Normal));
    EXPECT_EQ(RunToPreLevel(), 2);
    EXPECT_TRUE(PreLevelOpened());
    EXPECT_EQ(Chests(), 2);
}

TEST_F(QuestMapScreenTest, PlayDuringANodeCompleteFinishesThatNodeFirst) {
    OpenAfterGame(290, 200);
    ASSERT_TRUE(RunToItem(3));
    UI_IslandQuestMap* s = Screen();
    ASSERT_TRUE(Press(StandardButtonType::Continue_Normal));
    // The press only asks for the skip. The node being completed keeps its display, and both
    // chests are still paid before the pre-level screen opens.
    EXPECT_TRUE(s->doSkipSequence);
    RunFrames(2);
    EXPECT_TRUE(s->GetLevelNode(0)->levelCompletedGO->activeSelf()) << "the completed display goes on";
    EXPECT_EQ(RunToPreLevel(), 2);
    EXPECT_TRUE(PreLevelOpened());
    EXPECT_EQ(Chests(), 2);
}

TEST_F(QuestMapScreenTest, FromTheHubNothingIsWonAndPlayOpensThePreLevelScreenAtOnce) {
    // With no win the playback has nothing to count and holds just the scene and the level start.
    // Of the 120 tokens, 100 belong to node 0, which leaves 20 shown on node 1.
    OpenAfterGame(120, 0);
    UI_IslandQuestMap* s = Screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentTokensText->text, "0");
    ASSERT_EQ(s->playbackList.size(), 2u);
    EXPECT_EQ(s->playbackList[0].type, Type::NextScene);
    EXPECT_EQ(s->playbackList[1].type, Type::LevelStart);
    EXPECT_FALSE(s->questCompleteOverlayGO->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !s->isDoingPlaybackSequence; }, 600));
    EXPECT_EQ(s->realtimeState, RealtimeState::SceneStart);
    EXPECT_EQ(s->GetLevelNode(1)->currentTokensText->text(), "20");
    ASSERT_TRUE(Press(StandardButtonType::Continue_Normal));
    RunFrames(3);
    EXPECT_TRUE(PreLevelOpened());
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::IslandQuest);
}

TEST_F(QuestMapScreenTest, AQuestFinishedBeforeShowsTheCompleteOverlayOnTheLastNode) {
    // Both ends of this win, 570 and 600, lie past the last node, so no node is completed and no
    // chest is due.
    OpenAfterGame(600, 30);
    UI_IslandQuestMap* s = Screen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->questCompleteOverlayGO->activeSelf());
    ASSERT_EQ(s->playbackList.size(), 2u);
    EXPECT_EQ(s->playbackList[0].sceneIndex, 1);
    EXPECT_EQ(s->playbackList[0].nodeIndex, 1);
    EXPECT_EQ(s->prevSceneName, "scene_island_quest_map2");
    ASSERT_TRUE(RunUntil([&] { return !s->isDoingPlaybackSequence; }, 600));
    EXPECT_EQ(Chests(), 0);
}

TEST_F(QuestMapScreenTest, AScenesLastNodeShowsTheMapOrTheQuestCompleteStory) {
    // The total goes from 300 to 450 and passes 400, the last node of scene 0, and 450, the first
    // of scene 1. That gives two chest stories with the map story between them.
    OpenAfterGame(450, 150);  // the second example: scene 0 ends, the quest goes on
    ASSERT_TRUE(RunClosingStories([&] { return Screen() && !Screen()->isDoingPlaybackSequence; }));
    EXPECT_EQ(StoryTitles, (std::vector<std::string>{"Chest Found!", "Map Complete!", "Chest Found!"}));
    EXPECT_EQ(Screen()->prevSceneName, "scene_island_quest_map2") << "the path went on into the next map";

    StoryTitles.clear();
    // Leaving for the start screen ends the old visit, and the frames let it go before the next
    // one opens; otherwise Screen() could still find the old map.
    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    OpenAfterGame(520, 70);  // finishes the quest
    ASSERT_TRUE(RunClosingStories([&] { return Screen() && !Screen()->isDoingPlaybackSequence; }));
    EXPECT_EQ(StoryTitles, (std::vector<std::string>{"Chest Found!", "Quest Complete!"}));
}

TEST_F(QuestMapScreenTest, TheScreenEnteredWithoutAGameUsesItsTestValues) {
    ScreenTransfer::Clear();
    // With the transfer data cleared and this flag off, the screen takes its balance and win from
    // its own TEST_ fields. The balance is their sum, while the counter shows only the added part.
    ScreenTransfer::hasComeFromUI = false;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_island_quest));
    ASSERT_TRUE(RunUntil([this] { return Screen() && Screen()->backgroundScene; }, 300));
    const int expected = Screen()->TEST_StartCurrency + Screen()->TEST_CurrencyToAdd;
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::IslandQuestTokens), expected);
    EXPECT_EQ(Screen()->currentTokensText->text, std::to_string(Screen()->TEST_CurrencyToAdd));
}

// ---------------------------------------------------------------- rewards owed and lost replies

TEST_F(QuestMapScreenTest, ARewardOwedFromAnInterruptedVisitIsPaidOnceAtTheNext) {
    // The second example ended after (0, 2)'s grant: its marker is at 400, the balance at 450.
    ASSERT_TRUE(QuestNodeRewards::SetGrantedUpTo(player, "IslandQuestDB", 400));
    // A win of 0 completes no node by itself, so the one chest comes from the gap between the
    // marker at 400 and the balance of 450.
    OpenAfterGame(450, 0);
    EXPECT_EQ(PlayThrough(), 1);
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo(player, "IslandQuestDB", -1), 450);

    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    OpenAfterGame(450, 0);
    EXPECT_EQ(PlayThrough(), 0);
    EXPECT_EQ(Chests(), 1) << "never twice";
}

TEST_F(QuestMapScreenTest, APlaybackLoggedOutIsPaidAtTheNextLoggedInVisit) {
    // The session has to go before the screen opens, so that the whole playback runs without a
    // login.
    svc::backend::Client::Default().ForgetSession();
    OpenAfterGame(290, 200);
    EXPECT_EQ(PlayThrough(), 2) << "the stories still show";
    EXPECT_EQ(Chests(), 0);
    // 90 is the total before this win. Leaving the marker there keeps the nodes at 100 and 250
    // owed, and the visit after the login pays both although it brings no new win.
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo(player, "IslandQuestDB", -1), 90) << "the marker stays";

    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    ASSERT_EQ(LogIn("quest-player"), player);
    OpenAfterGame(290, 0);
    EXPECT_EQ(PlayThrough(), 2);
    EXPECT_EQ(Chests(), 2);
}

TEST_F(QuestMapScreenTest, AMissingOrBrokenMarkerPaysNothingExtra) {
    for (const char* text : {"", "not json", "{\"quest-player\": 5}", "[1, 2]"}) {
        eng::Files::CreateDirectories(QuestNodeRewards::FilePath().parent_path());
        if (*text)
            eng::Files::WriteAtomic(QuestNodeRewards::FilePath(), text, false);
        else
            eng::Files::Delete(QuestNodeRewards::FilePath());
        // Four nodes lie at or below 450. Reading a bad marker as zero would pay all four, so a
        // visit without a usable marker must take the balance as already paid.
        OpenAfterGame(450, 0);
        EXPECT_EQ(PlayThrough(), 0) << text;
        GlobalUIController::StartScreen("scene_questmap_test_start", false);
        RunFrames(5);
    }
    EXPECT_EQ(Chests(), 0);
}

TEST_F(QuestMapScreenTest, AWinAboveTheBalanceGrantsNoNodeTwice) {
    OpenAfterGame(300, 500);  // a win larger than the balance: the planner starts from -200
    PlayThrough();
    EXPECT_EQ(Chests(), 2);
    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    // The same win starts from -200 again and passes 100 and 250 a second time; only the marker
    // keeps these nodes from paying again.
    OpenAfterGame(300, 500);
    PlayThrough();
    EXPECT_EQ(Chests(), 2);
    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    OpenAfterGame(300, -40);  // and a negative one plays nothing
    EXPECT_EQ(Screen()->playbackList.size(), 2u);
    PlayThrough();
    EXPECT_EQ(Chests(), 2);
}

TEST_F(QuestMapScreenTest, AGrantWhoseReplyIsLostIsGrantedOnceAndMarked) {
    // Must be set before the visit, since the grant goes out during the playback. The chest is
    // granted although the client never hears of it, so the retry must not add a second one.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, Fault::ReplyLost());
    OpenAfterGame(150, 60);
    PlayThrough(4000);
    RunSeconds(10);  // the grant writer's retry
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo(player, "IslandQuestDB", -1), 100);
}

TEST_F(QuestMapScreenTest, AGrantStillOnItsWayWhenTheScreenCloses) {
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, Fault::Hold());
    OpenAfterGame(150, 60);
    // Waits until the grant is really being held, so that the screen closes with the request under
    // way and not before it was sent.
    ASSERT_TRUE(RunUntil([&] { return backend->HeldCount() > 0; }, 1200));
    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(5);
    EXPECT_FALSE(Screen());
    // The reply arrives after the screen has gone. The marker must still move to 100, or the next
    // visit would pay the same node again.
    backend->ReleaseHeld();
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
    RunFrames(2);
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo(player, "IslandQuestDB", -1), 100);

    OpenAfterGame(150, 0);
    EXPECT_EQ(PlayThrough(), 0);
    EXPECT_EQ(Chests(), 1);
}

TEST_F(QuestMapScreenTest, LeavingBeforeANodesRewardStepLeavesItOwedForTheNextVisit) {
    OpenAfterGame(290, 200);
    // The first node's reward belongs to item 3, so leaving during item 2 comes before any grant.
    ASSERT_TRUE(RunToItem(2));  // counting into the first node
    GlobalUIController::StartScreen("scene_questmap_test_start", false);
    RunFrames(10);
    ASSERT_FALSE(Screen());
    RunSeconds(5);  // the playback has stopped with its screen
    EXPECT_EQ(Chests(), 0);

    // Both nodes between 90 and 290 are still owed, and this visit pays them with a win of 0.
    OpenAfterGame(290, 0);
    EXPECT_EQ(PlayThrough(), 2);
    EXPECT_EQ(Chests(), 2);
}
