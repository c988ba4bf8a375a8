/*
 * Enters the real game screen and follows a game through setup, countdown, ball calling, pausing
 * and the end. Values reach the controller either from its test fields or, when ScreenTransfer
 * says the player came from the menus, from the hand-over and the save state. Both have to be set
 * before the controller initialises, which is why EnterGame accepts a function that changes the
 * controller first. From there the countdown, the rack and the cards advance only as the tests run
 * frames, and the tests read their states, scene objects and log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoNumBingos.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/DauberAnimatorController.h"
#include "bingo/IngameBoostCard.h"
#include "bingo/IngameHud.h"
#include "economy/BoostersSys.h"
#include "economy/CurrencySys.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/SettingsOverlayContent.h"
#include "platform/io/DateTime.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/EventSystem.h"
#include "progression/GameEventDef.h"
#include "tests/bingo/GameScreenWorld.h"

namespace {

using State = BingoCountdownController::State;

class GameScreenTest : public GameScreenWorld {
protected:
    // Counts messages equal to the whole text, so a test can require that something was logged
    // exactly once or not at all.
    int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& line : lines)
            if (line == text) ++n;
        return n;
    }
    void SetUp() override {
        GameScreenWorld::SetUp();
        // The callback holds a pointer to this fixture, so it must be removed before the fixture
        // goes away. It is added after the base setup, whose messages are therefore not collected.
        listener = eng::Log::AddListener(
            [this](const std::string& m, const std::string&, eng::LogType) { lines.push_back(m); });
    }
    void TearDown() override {
        // Removed first, so that messages written while the world is taken down no longer reach
        // the list.
        eng::Log::RemoveListener(listener);
        GameScreenWorld::TearDown();
    }
    std::vector<std::string> lines;
    int listener = 0;
};

TEST_F(GameScreenTest, EnteredWithoutNavigationPlaysWithTheTestValues) {
    // The function runs once the controller exists but before it reads its test fields; setting
    // them after EnterGame would come too late.
    ASSERT_TRUE(EnterGame([] {
        BingoController* c = BingoController::Inst();
        c->test_gameplayMode = GameplayMode::ForestQuest;
        c->test_layoutIndex = 2;
        c->test_thisRoundPowerups = {PowerupType::SingleDaub, PowerupType::ExtraBalls};
        c->test_boostersActive = {BoosterType::TokenBonus};
        c->test_patternIndex = 1;
    }));
    BingoController* c = Controller();
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::ForestQuest);
    // Layout 2 stands for four cards.
    EXPECT_EQ(c->activeCards.size(), 4u);
    EXPECT_EQ(c->thisRoundPowerups, (std::vector<PowerupType>{PowerupType::SingleDaub, PowerupType::ExtraBalls}));
    EXPECT_EQ(c->patternIndex, 1);
    EXPECT_EQ(c->dauberID, c->test_dauberObject);
    EXPECT_TRUE(BoostersSys::IsBoosterTypeActive(BoosterType::TokenBonus));
    EXPECT_FALSE(BoostersSys::IsBoosterTypeActive(BoosterType::BingoBonus));
    // The two waits lie on either side of the 999 seconds: still active at 998 and gone at 1000.
    RunSeconds(998);
    EXPECT_TRUE(BoostersSys::IsBoosterTypeActive(BoosterType::TokenBonus)) << "activated for 999 seconds";
    RunSeconds(2);
    EXPECT_FALSE(BoostersSys::IsBoosterTypeActive(BoosterType::TokenBonus));
}

TEST_F(GameScreenTest, EnteredFromTheHandOverReadsModeLayoutAndPowerups) {
    // This flag makes the controller take the values below instead of its test fields. Without it
    // the mode, layout and power-ups set here would be ignored.
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::powerupTypesSelected = {PowerupType::DoubleDaub, PowerupType::ExtraTokens};
    BingoGameplaySettings::mode = GameplayMode::CandyQuest;
    GameVars::saveState.bingoSettings.numCardsIndex = 3;
    GameVars::saveState.ingotQuest.patternDefIndex = 2;
    ASSERT_TRUE(EnterGame());
    BingoController* c = Controller();
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::CandyQuest);
    EXPECT_EQ(c->layoutIndex, 3);
    // Index 3 selects the layout with six cards, so the index is not itself a card count.
    EXPECT_EQ(c->activeCards.size(), 6u);
    EXPECT_EQ(c->thisRoundPowerups, ScreenTransfer::powerupTypesSelected);
    EXPECT_EQ(c->patternIndex, 2);
    EXPECT_FALSE(c->doAutoDaub);
    // Outside high roller games the board of called numbers is shown and the bingo counter is
    // hidden; the next test expects the reverse.
    EXPECT_TRUE(Links()->calledNumbersCardType2->gameObject()->activeSelf());
    EXPECT_FALSE(Links()->numBingosController->gameObject()->activeSelf());
}

TEST_F(GameScreenTest, AHighRollerGameAutoDaubsWithoutPowerupsBoardOrBoosterCards) {
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::powerupTypesSelected = {PowerupType::DoubleDaub};
    BingoGameplaySettings::mode = GameplayMode::HighRoller_Standard;
    // With a booster active, the empty card list below shows that the mode suppresses the cards,
    // not that there was nothing to show.
    BoostersSys::BuyBooster(BoosterType::BingoBonus, 600);
    ASSERT_TRUE(EnterGame());
    // Gives booster cards that appear with a delay time to show up before their absence is
    // checked.
    RunSeconds(2);
    BingoController* c = Controller();
    EXPECT_TRUE(c->doAutoDaub);
    EXPECT_TRUE(c->ShouldAutoDaub());
    EXPECT_TRUE(c->thisRoundPowerups.empty());
    EXPECT_FALSE(Links()->calledNumbersCardType2->gameObject()->activeSelf());
    EXPECT_TRUE(Links()->numBingosController->gameObject()->activeSelf());
    EXPECT_TRUE(c->ingameBoostCards.empty());
    EXPECT_TRUE(eng::FindObjectsOfType<IngameBoostCard>().empty());
}

TEST_F(GameScreenTest, ActiveBoostersShowTheirCardsAppearTimeApart) {
    BoostersSys::BuyBooster(BoosterType::TicketBonus, 600);
    BoostersSys::BuyBooster(BoosterType::CentreDaub, 600);
    ASSERT_TRUE(EnterGame());
    BingoController* c = Controller();
    ASSERT_EQ(c->ingameBoostCards.size(), 1u) << "the first at once";
    // The small addition carries the clock just past the interval, so the second card is due
    // whatever the rounding of the frame steps.
    RunSeconds(c->boostCardAppearTimeBetween + 0.05f);
    ASSERT_EQ(c->ingameBoostCards.size(), 2u);
    EXPECT_EQ(c->ingameBoostCards[0]->boosterType, BoosterType::TicketBonus);
    EXPECT_EQ(c->ingameBoostCards[1]->boosterType, BoosterType::CentreDaub);
    EXPECT_TRUE(Links()->boostActiveGO->activeSelf());
}

TEST_F(GameScreenTest, TheStartCountdownTakesFiveSeconds) {
    ASSERT_TRUE(EnterGame());
    // Measured at 4.9 and again at 5.1 seconds, so a countdown that is clearly too short or too
    // long fails.
    RunSeconds(4.9f);
    EXPECT_EQ(Countdown()->state, State::PreStart);
    EXPECT_EQ(Rack()->state, BingoRackController::State::PreGame);
    RunSeconds(0.2f);
    EXPECT_EQ(Countdown()->state, State::Countdown);
    // No touch was logged, so the countdown ended by itself.
    EXPECT_EQ(LogCount("Touched"), 0);
}

TEST_F(GameScreenTest, ATouchSkipsTheStartCountdownAndASecondOneChangesNothing) {
    ASSERT_TRUE(EnterGame());
    // Well inside the five seconds, so only the touch can have started the game by the next frame.
    RunSeconds(1.5f);
    eng::ui::ClickAt({540, 1200});
    RunFrames(1);
    EXPECT_EQ(Countdown()->state, State::Countdown);
    EXPECT_EQ(LogCount("Touched"), 1);
    RunSeconds(3);
    // Taken after three seconds of calling. A second touch that restarted the game or called an
    // extra ball would change the count.
    const size_t called = Rack()->calledBalls.size();
    eng::ui::ClickAt({540, 1200});
    RunFrames(1);
    EXPECT_EQ(LogCount("Touched"), 1);
    EXPECT_EQ(Countdown()->state, State::Countdown);
    EXPECT_EQ(Rack()->calledBalls.size(), called);
}

TEST_F(GameScreenTest, BallsAreCalledUntilNoneIsLeftThenTheEndCountdownLeadsToTheLevelOver) {
    // With automatic daubing no called number is left open, which the check for zero missed
    // numbers below relies on.
    GameVars::saveState.settings.autoDaub = true;
    ASSERT_TRUE(PlayToLevelOver(8));
    EXPECT_EQ(Rack()->calledBalls.size(), 8u);
    EXPECT_EQ(Rack()->GetNumBallsLeftInBag(), 0);
    EXPECT_EQ(Countdown()->state, State::DoneQuit);
    // A number counts as handled when it is daubed on the cards or when the first card does not
    // contain it and so has nothing to daub.
    for (int n : Rack()->calledBalls)
        EXPECT_TRUE(Controller()->NumberIndexDaubedOnAllCards(n) ||
                    !Controller()->activeCards[0]->ContainsNumberIndex(n));
    EXPECT_EQ(BingoGameResultTally::numNumbersMissed, 0);
    EXPECT_FALSE(Controller()->settingsButton->gameObject()->activeSelf());
    EXPECT_FALSE(Links()->hud->debugButton->gameObject()->activeSelf());
}

TEST_F(GameScreenTest, ExtraBallsPastTheWholeBagStillReachTheLevelOver) {
    // The island quest's 75 balls on one card with an ExtraBalls power-up: the bag holds 76 items,
    // the power-up asks for more, and the counter must still reach 0 for the end countdown to start.
    RemoteSettingsData2& t = Tuning();
    // Set before the game is entered, because the bag is filled from these values during setup.
    t.gp_numballs_islandQuest = 75;
    t.pw_numExtraBalls = 3;
    t.endLevelNumSecondsCountdown = 1;
    ASSERT_TRUE(EnterGame([] {
        BingoController* c = BingoController::Inst();
        c->test_gameplayMode = GameplayMode::IslandQuest;
        c->test_layoutIndex = 0;
        c->test_thisRoundPowerups = {PowerupType::ExtraBalls};
        c->fastMode = true;
    }));
    ASSERT_EQ(Controller()->activeCards.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return LevelOverShown(); }, 40000, kStep));
    // The power-up takes a place in the bag but is not a called ball. All 75 numbers are already
    // in it, so the extra balls cannot add any more calls.
    EXPECT_EQ(Rack()->calledBalls.size(), 75u);
    EXPECT_EQ(Rack()->GetNumBallsLeftInBag(), 0);
    EXPECT_EQ(Countdown()->state, State::DoneQuit);
}

TEST_F(GameScreenTest, EndGameRunsOncePerGame) {
    ASSERT_TRUE(PlayToLevelOver(4));
    // Read after the game has ended once, so its own result is already included and any further
    // change must come from the calls below.
    const auto games = GameVars::saveState.progress.numGamesPlayed;
    const auto statGames = GameVars::saveState.stats.games;
    const int coins = CurrencySys::GetCurrency(CurrencyType::Coins);
    // Ends the game a second time by two routes, through the countdown and directly. Neither may
    // count the game again or pay out again.
    Countdown()->DoQuit();
    Controller()->EndGame();
    RunFrames(2);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, games);
    EXPECT_EQ(GameVars::saveState.stats.games, statGames);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), coins);
}

TEST_F(GameScreenTest, TheSettingsButtonPausesAndResumes) {
    // The overlay is opened by its scene name, so the scene has to be registered before the button
    // is pressed.
    SettingsOverlayContent::RegisterScene();
    ASSERT_TRUE(EnterGame());
    PlayFabHelper::isInternetAvailable = false;
    RunFrames(1);
    EXPECT_TRUE(Controller()->isPaused) << "a lost connection pauses at the end of the frame";
    EXPECT_TRUE(Rack()->isPaused);
    // Resuming by hand does not bring the connection back, so the next frame pauses again. That is
    // the reason both states are checked in turn.
    Controller()->settingsButton->DoClickedCallback();
    EXPECT_FALSE(Controller()->isPaused) << "while paused the button only resumes";
    RunFrames(1);
    EXPECT_TRUE(Controller()->isPaused) << "paused again while the connection stays lost";
    PlayFabHelper::isInternetAvailable = true;
    RunFrames(1);
    EXPECT_FALSE(Controller()->isPaused) << "the connection's return resumes";

    // Now the game is running and connected, so the same button takes its other path: it pauses
    // and opens the overlay.
    Controller()->settingsButton->DoClickedCallback();
    EXPECT_TRUE(Controller()->isPaused);
    // Opening is not immediate; the frames let the overlay scene load and set itself up before it
    // is examined.
    RunFrames(5);
    EXPECT_EQ(GlobalUIController::overlayStack, std::vector<std::string>{SystemConsts::scene_settings_overlay});
    EXPECT_TRUE(Rack()->isPaused) << "stays paused while the settings overlay is open";
    BingoCard* card = Controller()->activeCards.at(0).Get();
    ASSERT_NE(card, nullptr);
    // Presses on each of the 25 tiles are traced through the event system, because a single gap in
    // the overlay would let a player daub while the game is paused.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            eng::GameObject* pressed =
                eng::ui::PointerTarget(eng::ui::WorldToScreenPoint(card->GetTileWorldCentre(x, y)));
            EXPECT_TRUE(pressed && pressed->GetComponentInParent<UI_Settings>() != nullptr)
                << "the overlay takes a press over the paused card's tile " << x << "," << y << ": "
                << (pressed ? pressed->name : std::string("nothing"));
        }
    UI_Settings* settings = eng::FindObjectOfType<UI_Settings>();
    ASSERT_NE(settings, nullptr);
    // The overlay knows nothing of the game; resuming hangs on this callback, which runs when the
    // overlay is destroyed.
    EXPECT_TRUE(settings->onDestroyedAction);
    // Logged once although the button was pressed twice: the first press only resumed and must not
    // have attached a callback.
    EXPECT_EQ(LogCount("unpaused action set up"), 1);
    GlobalUIController::PopOverlay();
    RunFrames(5);
    EXPECT_FALSE(Rack()->isPaused) << "closing the overlay resumes";
    EXPECT_TRUE(Controller()->gameObject()->activeSelf());
}

TEST_F(GameScreenTest, GridAndScrollingLayoutsPlaceTheCards) {
    ASSERT_TRUE(EnterGame());
    BingoController* c = Controller();
    auto* db = GlobalDatabase::Get();
    // Adds a layout of four columns and five rows with cards at 0.2 of the base size, and selects
    // it by its place at the end of the list.
    db->cardLayouts.push_back({4, 5, 0.2f});
    c->layoutIndex = static_cast<int>(db->cardLayouts.size()) - 1;
    c->useScrollingLayout = false;
    c->AddCards();
    ASSERT_EQ(c->activeCards.size(), 20u);
    // Card 6 is column 2 of row 1. The columns centre on 1.5 and the rows on 2, so it sits half a
    // card right of the centre and one card below it.
    const float s = 0.2f * c->baseCardSize;
    const eng::Vector3 p = c->activeCards[6]->transform()->localPosition;
    EXPECT_NEAR(p.x, 0.5f * s, 1e-5f);
    EXPECT_NEAR(p.y, -1.0f * s, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-6f);
    // Rows fill from the bottom up, so the cards 16 to 19 form the top row. They alone show the
    // title, where no other card lies above them.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(c->activeCards[static_cast<size_t>(i)]->titleGO->activeSelf(), i >= 16) << "card " << i;
    // The database is shared, so the extra layout is taken out again to leave the list as other
    // tests expect it.
    db->cardLayouts.pop_back();

    struct Case {
        int layout;
        bool horizontal;
        size_t anchors;  // 0: the grid
    };
    // Scrolling has anchors for the layouts 1 and 2 only. The layouts 0 and 5 fall back to the
    // grid even with scrolling on, and layout 2 uses the grid when it is off.
    for (const Case& k : {Case{1, true, 2}, Case{2, true, 4}, Case{0, true, 0}, Case{5, true, 0}, Case{2, false, 0}}) {
        c->layoutIndex = k.layout;
        c->useScrollingLayout = k.horizontal;
        // Called again for each case on the same controller, so it has to replace the earlier
        // cards and not add to them.
        c->AddCards();
        RunFrames(1);
        const auto& anchors = k.layout == 2 ? c->scrollingCards_4Cards : c->scrollingCards_2Cards;
        for (size_t i = 0; i < c->activeCards.size(); ++i) {
            eng::Transform* parent = c->activeCards[i]->transform()->parent();
            // With anchors each card hangs under its own one, in card order; in the grid all cards
            // share a single parent.
            eng::Transform* expected = k.anchors ? anchors[i].Get() : Links()->cardGenerateCentre.Get();
            EXPECT_EQ(parent, expected) << "layout " << k.layout << " card " << i;
        }
        if (k.anchors) { EXPECT_EQ(c->activeCards.size(), k.anchors); }
        EXPECT_EQ(c->scrollingCardsGO->activeSelf(), k.anchors != 0) << "layout " << k.layout;
    }
}

TEST_F(GameScreenTest, EveryCardShowsTheDauberPictureRenderedEachFixedStep) {
    ASSERT_TRUE(EnterGame([] {
        BingoController* c = BingoController::Inst();
        c->test_dauberObject = "dauber_star";
        c->test_layoutIndex = 2;
    }));
    DauberAnimatorController* dauber = Links()->dauberAnimatorController.Get();
    ASSERT_NE(dauber, nullptr);
    ASSERT_TRUE(dauber->rt);
    EXPECT_EQ(dauber->rt->width(), 128) << "a dauber that does not cover the whole card";
    ASSERT_TRUE(dauber->dauberRenderer) << "the dauber's preview model";
    const int renders = dauber->rt->renderCount();
    // Each frame lasts exactly one fixed step, so six frames must give six renders.
    RunFrames(6, kStep);
    EXPECT_EQ(dauber->rt->renderCount(), renders + 6);
    BingoController* c = Controller();
    // The material takes its picture straight from the render texture, so a single render updates
    // the daubs of all cards.
    EXPECT_EQ(c->newDaubsMaterial->mainTexture(), dauber->rt);
    EXPECT_EQ(c->newOffByOneMaterial->mainTexture(), c->offByOneRenderTexture);
    EXPECT_EQ(c->offByOneRenderTexture->width(), 128);
    using L = BingoCard::CardLayer;
    for (const auto& card : c->activeCards) {
        // Compares the material objects themselves: a copy per card would look alike but would
        // miss later changes to the shared one.
        EXPECT_EQ(card->cardLayers[static_cast<size_t>(L::Daubs)].meshRenderer->sharedMaterial(), c->newDaubsMaterial);
        EXPECT_EQ(card->cardLayers[static_cast<size_t>(L::Pickups)].meshRenderer->sharedMaterial(),
                  c->newPickupsMaterial);
    }
}

TEST_F(GameScreenTest, ALayoutIndexOutsideTheListFallsBackToOneCardWithALogLine) {
    ScreenTransfer::hasComeFromUI = true;
    GameVars::saveState.bingoSettings.numCardsIndex = 99;
    // A stale or damaged save can hold such an index; entering must still succeed instead of
    // reading past the layout list.
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Controller()->activeCards.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("no card layout 99"));
}

TEST_F(GameScreenTest, TheGameEventsIconShowsOnTheHudAndTheCardsDownloadedPickups) {
    GameEventDef event;
    event.uniqueID = event.eventID = "ev7";
    event.title = "Harvest";
    const int64_t now = KXUtils::ToEpoch(GameVars::GetServerDateTimeNow());
    // The event starts before the server's present time and ends after it, so it counts as running
    // when the game is entered.
    event.startTimeUnix = now - 3600000;
    event.endTimeUnix = event.playableUntilTimeUnix = now + 3600000;
    GameVars::saveState.currentGameEvent.InitEvent(event);
    // The event's path has no extension, so it is added here to put the file where the loader
    // looks under the data folder.
    const std::filesystem::path icon = dataDir / (event.GetImagePath_Icon(GameEventDef::PathType::LoadPath) + ".png");
    std::filesystem::create_directories(icon.parent_path());
    // Sixteen pixels for four by four. The unusual size lets the width check below tell this
    // picture from another texture.
    eng::DecodedImage image{4, 4, true, std::vector<eng::Color32>(16, {200, 100, 0, 255})};
    const std::vector<uint8_t> png = eng::ImageCodec::EncodePng(image);
    {
        // The inner block closes the stream, so the complete picture is on disk before the game
        // starts loading it.
        std::ofstream out(icon, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    ASSERT_TRUE(EnterGame());
    // Loading finishes some frames after entry, so the test waits for the texture with a limit of
    // 60 frames.
    ASSERT_TRUE(RunUntil([&] { return Controller()->newDownloadedPickupsMaterial->mainTexture() != nullptr; }, 60));
    const auto texture = Controller()->newDownloadedPickupsMaterial->mainTexture();
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(Links()->hud->gameEventRawImage->texture, texture->name);

    // A picture that is not there leaves both as they were.
    std::filesystem::remove(icon);
    // A marker value: if the failed load wrote anything to the image, even an empty name, the
    // marker would be lost.
    Links()->hud->gameEventRawImage->texture = "before";
    // Sets up the materials anew and starts the load again, now without a file. The frames after
    // it give the load time to fail.
    Controller()->SetMaterials();
    RunFrames(10);
    EXPECT_EQ(Controller()->newDownloadedPickupsMaterial->mainTexture(), nullptr);
    EXPECT_EQ(Links()->hud->gameEventRawImage->texture, "before");
}

TEST_F(GameScreenTest, AnUnknownDauberFallsBackToTheDefaultWithALogLine) {
    ASSERT_TRUE(EnterGame([] { BingoController::Inst()->test_dauberObject = "dauber_classic"; }));
    BingoController* c = Controller();
    // Changed after entry and followed by a second InitGame2, which looks the dauber up again and
    // has to write the replacement back to dauberID.
    c->dauberID = "dauber_that_never_was";
    c->InitGame2();
    EXPECT_EQ(c->dauberID, "dauber_classic");
    EXPECT_TRUE(eng::Log::Contains("no dauber 'dauber_that_never_was'"));
}

}  // namespace
