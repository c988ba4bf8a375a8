/*
 * Builds the game's objects for each test and drives them without a game screen. SetUp prepares
 * the engine and registers the templates before RebuildGame creates the objects and refreshes the
 * references that the tests use. StartGame then repeats the set-up steps of a round, while
 * PlayAutoGame hands a whole round to the controller.
 */
#include "tests/bingo/BingoTestWorld.h"

#include "bingo/scenes/BingoGameplayContent.h"
#include "economy/ShopItemSys.h"
#include "progression/StandardQuestDB.h"
#include "tests/support/GameRunState.h"

void BingoTestWorld::SetUp() {
    TestWorld::SetUp();
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    BingoGameplayContent::RegisterTemplates();
    RebuildGame();
}

void BingoTestWorld::RebuildGame() {
    // The cards are looked up and destroyed separately, inactive ones included, so that none from
    // an earlier game remains beside the new objects.
    if (links) eng::DestroyImmediate(links->gameObject());
    for (BingoCard* card : eng::FindObjectsOfType<BingoCard>(true)) eng::DestroyImmediate(card->gameObject());
    RunFrames(1);
    links = BingoGameplayContent::BuildGameplayObjects();
    controller = links->controller.Get();
    rack = links->rackController.Get();
    countdown = links->countdownController.Get();
    board = links->calledNumbersCardType2.Get();
    RunFrames(1);
}

void BingoTestWorld::TearDown() { TestWorld::TearDown(); }

RemoteSettingsData2& BingoTestWorld::Tuning() { return PublishedTuning(); }

void BingoTestWorld::StartGame(GameplayMode mode, int layoutIndex, std::vector<PowerupType> powerups, int pattern,
                               bool start) {
    BingoGameplaySettings::mode = mode;
    controller->layoutIndex = layoutIndex;
    controller->patternIndex = pattern;
    controller->thisRoundPowerups = std::move(powerups);
    controller->doAutoDaub = BingoGameplaySettings::IsHighRollerMode();
    // The list must be cleared before the rack is set up below, so that an auto-daub game gets no
    // power-ups in its bag.
    if (controller->doAutoDaub) controller->thisRoundPowerups.clear();
    BingoGameResultTally::InitFromInGame();
    board->InitFromController();
    countdown->InitFromController();
    controller->AddCards();
    rack->InitFromController();
    if (start) controller->StartAfterCountdown();
}

void BingoTestWorld::PlayAutoGame(GameplayMode mode, int layoutIndex, std::vector<PowerupType> powerups, int pattern) {
    BingoGameplaySettings::mode = mode;
    links->autoPlay->isActive = true;
    controller->InitAndPlayGame_AutoPlay(powerups, {}, layoutIndex, pattern);
    links->autoPlay->isActive = false;
}

void BingoTestWorld::MarkCalled(int number) {
    // A one-ball bag holding the number, drawn by one rack step.
    rack->ballBag = {BingoRackController::BingoBagItem{BingoBagItemType::Ball, number, PowerupType::SingleDaub}};
    rack->currentBagIndex = 0;
    // Together with index 0 this lets exactly one draw through. The earlier bag is lost, so a game
    // under way cannot go on drawing from it.
    rack->maxBallsToRelease = 1;
    rack->state = BingoRackController::State::AddBall;
    rack->isPaused = false;
    rack->FixedUpdate();
}

std::vector<int> TallyCounts() {
    using T = BingoGameResultTally;
    return {T::numBingos,    T::numTickets,       T::numTokens,      T::numGameEventTokens, T::numfullHouses,
            T::numDiagonals, T::numInstantBingos, T::numFourCorners, T::numPatterns};
}
