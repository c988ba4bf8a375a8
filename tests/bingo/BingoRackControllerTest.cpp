/*
 * Checks how the rack fills and draws its bag, and how the board, caller's voice, daubing and end
 * countdown follow from each draw. A test sets tuning, starts a game through the fixture, then
 * advances time in fixed steps and reads the state of the rack, countdown, board or audio sources.
 * Tuning that shapes the bag must be set before StartGame, which fills it. Tests that need a
 * chosen number pass start as false and call it with MarkCalled, so that no draw of the rack's own
 * gets in the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "bingo/BingoRackBall.h"
#include "bingo/BingoRackBall_Powerup.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/ui/Graphic.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

using State = BingoRackController::State;

class BingoRackTest : public BingoTestWorld {
protected:
    // The base set-up comes first because it builds the world whose tuning is changed here. The
    // figures expected in the tests follow from these values, such as 30 balls plus one power-up
    // making 31 items to release.
    void SetUp() override {
        BingoTestWorld::SetUp();
        Tuning().gp_numballs_islandQuest = 30;
        Tuning().powerupSpacing_Standard = {5, 10, 15};
        GameVars::saveState.settings.callSpeedLevel = 0.5f;
    }
    // Fixed steps until the rack has called `calls` items (or gives up).
    void StepUntilCalled(int calls, int maxSteps = 20000) {
        // The index counts every item drawn, power-ups included. The limit of 20000 steps is 400
        // seconds of game time; reaching it ends the loop without a failure, so the caller's own
        // checks have to notice.
        for (int i = 0; i < maxSteps && rack->currentBagIndex < calls; ++i) RunFrames(1, kStep);
    }
    // Every one-shot sound played while fn runs, by clip name, in order.
    std::vector<std::string> SoundsDuring(const std::function<void()>& fn) {
        // Compares each source's play count before and after fn. A source whose count rose is
        // listed once, under the clip it holds when fn returns. The sources are matched by
        // position, so fn must not add any.
        AudioSys* audio = AudioSys::Inst();
        std::vector<int> before;
        for (auto* s : audio->oneShot_audioSources) before.push_back(s->playCount());
        fn();
        std::vector<std::string> played;
        for (size_t i = 0; i < audio->oneShot_audioSources.size(); ++i)
            if (audio->oneShot_audioSources[i]->playCount() > before[i] && audio->oneShot_audioSources[i]->clip)
                played.push_back(audio->oneShot_audioSources[i]->clip->name);
        return played;
    }
    int CountOf(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }
};

}  // namespace

TEST_F(BingoRackTest, PowerupsGoIntoTheBagAtTheirSpacingPositions) {
    StartGame(GameplayMode::IslandQuest, 0, {PowerupType::DoubleDaub}, -1, false);
    // 75 numbers and one power-up make 76 items, although only 30 balls and the power-up, 31
    // items, will be released.
    ASSERT_EQ(rack->ballBag.size(), 76u);
    EXPECT_EQ(rack->ballBag[5].type, BingoBagItemType::Powerup);
    EXPECT_EQ(rack->ballBag[5].powerupType, PowerupType::DoubleDaub);
    EXPECT_EQ(rack->maxBallsToRelease, 31);

    StartGame(GameplayMode::IslandQuest, 0,
              {PowerupType::SingleDaub, PowerupType::ExtraBalls, PowerupType::ExtraTickets}, -1, false);
    // The spacing values are positions in the finished bag, not gaps between power-ups: the second
    // stays at 10 even though the first already takes up place 5.
    for (size_t i = 0; i < rack->ballBag.size(); ++i)
        EXPECT_EQ(rack->ballBag[i].type == BingoBagItemType::Powerup, i == 5 || i == 10 || i == 15) << i;
    // For a power-up, index is its place in the round's list, so the second one carries 1; for a
    // ball it is the zero-based number.
    EXPECT_EQ(rack->ballBag[10].index, 1);
    EXPECT_EQ(rack->ballBag[15].powerupType, PowerupType::ExtraTickets);
    EXPECT_EQ(rack->ballBag[15].ToString(), "Powerup 2");
    // The 75 numbers are all there, each once.
    std::vector<int> seen(75, 0);
    for (const auto& item : rack->ballBag)
        if (item.type == BingoBagItemType::Ball) ++seen[static_cast<size_t>(item.index)];
    EXPECT_EQ(seen, std::vector<int>(75, 1));
}

TEST_F(BingoRackTest, PowerupBallsCountInTheBallsShown) {
    StartGame(GameplayMode::IslandQuest, 0, {PowerupType::SingleDaub, PowerupType::DoubleDaub}, -1, false);
    RunFrames(1, kStep);
    // 30 balls and two power-ups give 32.
    EXPECT_EQ(countdown->ballsLeftText->text, "32");
}

TEST_F(BingoRackTest, APowerupFiresAsItLeavesTheSeventhPlace) {
    StartGame(GameplayMode::IslandQuest, 0, {PowerupType::DoubleDaub});
    // The power-up lies at bag index 5, so it is the sixth item drawn. The rack pauses once twelve
    // are drawn, when six more items have followed it in. The step limit keeps the loop finite if
    // the pause never comes.
    for (int i = 0; i < 20000 && !rack->isPaused; ++i) RunFrames(1, kStep);
    ASSERT_TRUE(rack->isPaused);
    EXPECT_EQ(rack->currentBagIndex, 12);
}

TEST_F(BingoRackTest, BallsRollThroughSevenPlacesAndGoAtTheNinthCall) {
    controller->fastMode = true;
    StartGame(GameplayMode::IslandQuest, 0);
    StepUntilCalled(1);
    // The reference turns false once the ball object is destroyed, which is how the test sees the
    // ball leave the rack.
    eng::Ref<BingoRackBall> first = rack->lastBallCalled;
    ASSERT_TRUE(first);
    StepUntilCalled(8);
    // One more frame after the call lets the rack finish moving and removing balls before the
    // reference is tested.
    RunFrames(1, kStep);
    EXPECT_TRUE(first);
    EXPECT_EQ(rack->balls.size(), 8u);
    StepUntilCalled(9);
    RunFrames(1, kStep);
    EXPECT_FALSE(first);
    // The ninth ball comes in as the first goes, so the rack stays at eight objects while the list
    // of called numbers goes on growing.
    EXPECT_EQ(rack->balls.size(), 8u);
    EXPECT_EQ(rack->calledBalls.size(), 9u);
}

TEST_F(BingoRackTest, CallTimingFollowsTheCallSpeedAndFastMode) {
    StartGame(GameplayMode::IslandQuest, 0);
    StepUntilCalled(1);
    // Level 0.5 of the defaults: move 0.8 + (0.25 - 0.8) / 2, pause 2.2 + (0.6 - 2.2) / 2 + move.
    EXPECT_NEAR(rack->currentCallSpeedMoveTime, 0.525f, 1e-5f);
    EXPECT_NEAR(rack->currentCallSpeedPauseTime, 1.925f, 1e-5f);
    const float first = eng::Time::time();
    StepUntilCalled(2);
    // Calls fall on step boundaries, so the measured gap may differ from 1.925 seconds by up to
    // two steps.
    EXPECT_NEAR(eng::Time::time() - first, 1.925f, 2 * kStep);

    // A change of the setting takes effect at the next call.
    GameVars::saveState.settings.callSpeedLevel = 1;
    StepUntilCalled(3);
    // Level 1 gives the far end of both ranges: 0.6 of pause plus 0.25 of move, 0.85 seconds in
    // all.
    EXPECT_NEAR(rack->currentCallSpeedPauseTime, 0.6f + 0.25f, 1e-5f);

    controller->fastMode = true;
    // Timing runs from call 4 to call 5, so that the calls at both ends of the measured gap are
    // made in fast mode.
    StepUntilCalled(4);
    const float fast = eng::Time::time();
    StepUntilCalled(5);
    EXPECT_NEAR(rack->currentCallSpeedPauseTime, 0.02f, 1e-6f);
    EXPECT_NEAR(rack->currentCallSpeedMoveTime, 0.01f, 1e-6f);
    EXPECT_LE(eng::Time::time() - fast, 3 * kStep);
}

TEST_F(BingoRackTest, PauseHoldsBackTheNextBallWithoutLosingOne) {
    controller->fastMode = true;
    StartGame(GameplayMode::IslandQuest, 0);
    StepUntilCalled(3);
    controller->SetPaused(true);
    // Two seconds are 100 steps, and a fast-mode call needs only about one, so a rack that ignored
    // the pause would be well past index 3.
    RunSeconds(2, kStep);
    EXPECT_EQ(rack->currentBagIndex, 3);
    controller->SetPaused(false);
    StepUntilCalled(4);
    // The bag holds no power-ups here, so four items drawn must mean four numbers called; a
    // smaller list would mean that the pause swallowed one.
    EXPECT_EQ(rack->calledBalls.size(), 4u);
}

TEST_F(BingoRackTest, TheCallerSaysTheLetterAtOnceAndTheNumberLater) {
    StartGame(GameplayMode::IslandQuest, 0);
    const auto played = SoundsDuring([&] { StepUntilCalled(1); });
    const int n = rack->calledBalls.at(0);
    // With n = 31 the clips are the letter N and the number 32, since clip names use the one-based
    // number.
    const std::string letter = std::string("vo_caller_letter_") + "BINGO"[n / 15];
    const std::string number = "vo_caller_number_" + std::to_string(n + 1);
    ASSERT_EQ(CountOf(played, letter), 1);
    ASSERT_EQ(CountOf(played, number), 1);
    for (auto* s : AudioSys::Inst()->oneShot_audioSources) {
        if (!s->clip) continue;
        if (s->clip->name == letter) { EXPECT_EQ(s->delayRemaining(), 0); }
        // The audio has run the rest of the frame of the call.
        if (s->clip->name == number) { EXPECT_NEAR(s->delayRemaining(), 0.7f, kStep + 1e-5f); }
    }
    // The board shows the number; a number on no card never turns black.
    EXPECT_EQ(board->GetNumNumbers(), 1);
    EXPECT_TRUE(board->cardLayer.IsTileShown(0));
    EXPECT_EQ(board->cardLayer.GetTileItem(0), n);
    // The drawn number varies, so this part runs only when the single card lacks it. Reporting
    // such a number as daubed must leave its tile's colour alone.
    if (!Card(0).ContainsNumberIndex(n)) {
        controller->OnNumberIndexDaubed(n);
        EXPECT_NE(board->backCardLayer.newMesh->colors()[0], eng::Color::black());
    }
}

TEST_F(BingoRackTest, TheBoardTurnsANumberBlackOnceEveryCardHoldingItIsDaubed) {
    // Layout 2 deals four cards, and start is false so that the board is still empty when the
    // chosen number is called.
    StartGame(GameplayMode::IslandQuest, 2, {}, -1, false);
    // A number held by more than one of the four cards.
    int shared = -1;
    for (int n = 0; n < 75 && shared < 0; ++n) {
        int holders = 0;
        for (auto& c : controller->activeCards) holders += c->ContainsNumberIndex(n);
        if (holders >= 2) shared = n;
    }
    ASSERT_GE(shared, 0);
    // This is the board's first number, so it takes tile 0, and the first colour of the back mesh
    // belongs to it.
    MarkCalled(shared);
    BingoCard* first = nullptr;
    for (auto& c : controller->activeCards)
        if (c->ContainsNumberIndex(shared)) {
            if (!first) first = c.Get();
        }
    first->DaubNumberIndex(shared);
    // Held by reference, so that the check after the second daub reads the changed colour and not
    // an old copy.
    const auto& colours = board->backCardLayer.newMesh->colors();
    EXPECT_NE(colours[0], eng::Color::black());
    // The first daub covered one holder only; this one goes through the controller and reaches the
    // remaining cards.
    controller->DaubNumberIndex(shared);
    EXPECT_EQ(colours[0], eng::Color::black());
}

TEST_F(BingoRackTest, AutoDaubTakesOneCardPerFrame) {
    StartGame(GameplayMode::IslandQuest, 2, {}, -1, false);
    int target = -1;
    std::vector<int> holders;
    for (int n = 0; n < 75 && target < 0; ++n) {
        holders.clear();
        for (int i = 0; i < 4; ++i)
            if (Card(i).ContainsNumberIndex(n)) holders.push_back(i);
        // Exactly two holders make the frames countable: one card at the start, one in the next
        // frame, then the end.
        if (holders.size() == 2) target = n;
    }
    ASSERT_GE(target, 0);
    MarkCalled(target);
    // Starting the coroutine runs it up to its first wait, so the first card is daubed before any
    // frame has passed.
    const eng::Coroutine cr =
        CoroutineManager::Inst()->StartCoroutine(BingoController::DaubNumberIndexCR(controller.Get(), target));
    EXPECT_TRUE(Card(holders[0]).ContainsNumberIndexDaubed(target));
    EXPECT_FALSE(Card(holders[1]).ContainsNumberIndexDaubed(target));
    RunFrames(1);
    EXPECT_TRUE(Card(holders[1]).ContainsNumberIndexDaubed(target));
    // The coroutine also waits after the last card, so it needs one further frame to finish.
    EXPECT_TRUE(cr.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(cr.IsRunning());
}

TEST_F(BingoRackTest, EndCountdownStartsWhenTheBagIsDrawnAndQuitsJustAfterZero) {
    // Both values are set before StartGame, which sets up the countdown and the bag from them.
    Tuning().gp_numballs_islandQuest = 3;
    Tuning().endLevelNumSecondsCountdown = 5;
    controller->fastMode = true;
    StartGame(GameplayMode::IslandQuest, 0);
    StepUntilCalled(3);
    // The countdown may notice the drawn bag a few steps after the last call, so up to ten steps
    // are allowed.
    for (int i = 0; i < 10 && countdown->state != BingoCountdownController::State::WaitingForQuit; ++i)
        RunFrames(1, kStep);
    ASSERT_EQ(countdown->state, BingoCountdownController::State::WaitingForQuit);
    EXPECT_EQ(countdown->ballsLeftText->text, "0");
    const float start = eng::Time::time();
    for (int i = 0; i < 400 && countdown->state == BingoCountdownController::State::WaitingForQuit; ++i)
        RunFrames(1, kStep);
    EXPECT_EQ(countdown->state, BingoCountdownController::State::DoneQuit);
    EXPECT_NEAR(eng::Time::time() - start, 5.0f, 2 * kStep);
    EXPECT_EQ(countdown->timeCountdownText->text, "0");
    EXPECT_EQ(countdown->lastWholeNumberTick, 1);
}

TEST_F(BingoRackTest, TickSoundsOfTheEndCountdown) {
    Tuning().endLevelNumSecondsCountdown = 5;
    // The countdown is driven by hand, with no game started, so that no caller sounds mix with the
    // ticks.
    countdown->InitFromController();
    countdown->state = BingoCountdownController::State::WaitingForQuit;
    countdown->countdownTime = 5;
    int ticks = 0, last = -1;
    AudioSys* audio = AudioSys::Inst();
    for (int i = 0; i < 300 && countdown->state == BingoCountdownController::State::WaitingForQuit; ++i) {
        // A changed source index shows that a one-shot was played during the update; the clip name
        // then tells whether it was a tick.
        const int before = audio->currentOneShotSource;
        countdown->UpdateFromController(kStep);
        if (audio->currentOneShotSource != before &&
            audio->oneShot_audioSources[static_cast<size_t>(audio->currentOneShotSource)]->clip->name == "sfx_tick") {
            ++ticks;
            // Two ticks in a row must belong to different whole seconds, even though fifty updates
            // fall within each second.
            EXPECT_NE(countdown->lastWholeNumberTick, last);
            last = countdown->lastWholeNumberTick;
        }
    }
    // A start of 5 seconds gives four ticks, one fewer than its seconds.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(countdown->state, BingoCountdownController::State::DoneQuit);
}

TEST_F(BingoRackTest, ATapEndsTheGameOnlyDuringTheEndCountdown) {
    controller->fastMode = true;
    StartGame(GameplayMode::IslandQuest, 0);
    StepUntilCalled(2);
    // While balls are still being called, a tap must leave the countdown as it is.
    countdown->OnPointerClick({});
    EXPECT_EQ(countdown->state, BingoCountdownController::State::Countdown);
    StepUntilCalled(rack->maxBallsToRelease);
    for (int i = 0; i < 10 && countdown->state != BingoCountdownController::State::WaitingForQuit; ++i)
        RunFrames(1, kStep);
    ASSERT_EQ(countdown->state, BingoCountdownController::State::WaitingForQuit);
    countdown->OnPointerClick({});
    EXPECT_EQ(countdown->state, BingoCountdownController::State::DoneQuit);
}
