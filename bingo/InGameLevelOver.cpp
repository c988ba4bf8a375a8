/*
 * Ends a bingo game: it turns the tallies into prize lines, pays them, records statistics and then
 * shows the prizes counting up. StartEndSequence does all the paying and recording straight away;
 * the coroutines are display, so skipping them costs no prize. The normal end of the show and the
 * skip button both lead to AfterPots, and both exits save through NextButtonPressed before the
 * screen changes. The prize lines are shared state: CountUpCR reuses their tallies as the running
 * number, so totals needed elsewhere are read earlier.
 */
#include "bingo/InGameLevelOver.h"

#include <algorithm>
#include <cmath>

#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabCustomEvent_game_complete.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoPotController.h"
#include "bingo/EndLevelWinCard.h"
#include "bingo/GameModeBase.h"
#include "bingo/IngameHud.h"
#include "bingo/BingoCollectible.h"
#include "economy/AdController.h"
#include "economy/BoostersSys.h"
#include "economy/CurrencySys.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progression/ChallengesSys.h"
#include "progression/CreaturesSys.h"
#include "progression/FeaturesSys.h"
#include "progression/GameEventSys.h"
#include "progression/PictureAlbumSys.h"
#include "progression/UnlocksDB.h"
#include "progression/IngotQuestDB.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The result becomes part of the unlock message shown to the player; a value outside the four
// types gives an empty word.
const char* ShopItemTypeName(ShopItemType type) {
    switch (type) {
        case ShopItemType::Dauber: return "Dauber";
        case ShopItemType::Avatar: return "Avatar";
        case ShopItemType::BingoAnimation: return "BingoAnimation";
        case ShopItemType::Hat: return "Hat";
    }
    return "";
}

// Counts the cards from the saved layout choice, not from the cards in the scene: a 2 x 2 layout
// gives 4. Without the database it gives 0, which adds nothing to the card counters.
int NumCardsOfSavedLayout() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    return db ? db->GetCardsLayout(GameVars::saveState.bingoSettings.numCardsIndex).GetTotalCards() : 0;
}

}  // namespace

void InGameLevelOver::Awake() {
    // The callbacks hold a checked reference instead of the bare pointer, so a press that arrives
    // after this object is gone does nothing.
    eng::Ref<InGameLevelOver> self(this);
    if (skipButton)
        skipButton->clickedCallback = [self] {
            if (self) self->SkipButtonPressed();
        };
    if (nextButton)
        nextButton->clickedCallback = [self] {
            if (self) self->NextButtonPressed();
        };
}

void InGameLevelOver::InitFromController() {
    // Both objects stay hidden during the game until StartEndSequence decides on them.
    SetActive(baseGO, false);
    SetActive(removeAdsGO, false);
}

void InGameLevelOver::EnableContinue(bool on) {
    if (nextButton) nextButton->gameObject()->SetActive(on);
}

void InGameLevelOver::EnableSkip(bool on) {
    if (skipButton) skipButton->gameObject()->SetActive(on);
}

void InGameLevelOver::PlaySound(AudioPlayerDef* sound) const {
    // The sound goes through the game's controller when there is one; the direct route is for a
    // scene without it.
    if (BingoController* controller = BingoController::Inst())
        controller->PlaySound(sound);
    else if (sound)
        sound->Play();
}

// ---------------------------------------------------------------- prize lines

void InGameLevelOver::SetWinCardData_Generic() { winCardDataList = AutoPlay_CalcResults(); }

// The order of the lines is a contract: 0 is the mode's own currency, 1 coins, 2 bingo tokens. The
// quest amount, the telemetry, the card positions and the flying pick-ups all pick lines by index.
// A mode without rules gives an empty list, so no cards appear and nothing is paid.
std::vector<WinCardData> InGameLevelOver::AutoPlay_CalcResults() {
    std::vector<WinCardData> lines;
    GameModeBase* rules = GameModeBase::GetGameModeObject(BingoGameplaySettings::mode);
    if (!rules) return lines;
    const int b = GameVars::GetBetLevelNumber();
    lines.emplace_back(rules->GetResultTallyType(0), rules->GetStandardCurrencyType(), BoosterType::TicketBonus,
                       rules->GetWinValue(0, b));
    lines.emplace_back(rules->GetResultTallyType(1), CurrencyType::Coins, BoosterType::TokenBonus,
                       rules->GetWinValue(1, b));
    lines.emplace_back(rules->GetResultTallyType(2), CurrencyType::BingoTokens, BoosterType::BingoBonus,
                       rules->GetWinValue(2, b));
    return lines;
}

void InGameLevelOver::GiveOutWins() {
    // High-roller play changes which statistics counter grows, not the amount paid.
    const bool hr = BingoGameplaySettings::IsHighRollerMode();
    SaveState_Stats& stats = GameVars::saveState.stats;
    for (const WinCardData& line : winCardDataList) {
        // The total is taken before CountUpCR starts to overwrite the line's tally.
        const int total = line.GetTotalForCard();
        switch (line.type) {
            case CurrencyType::Coins:
                CurrencySys::AddCurrency(line.type, total);
                (hr ? stats.CO_won_hr : stats.CO_won_normal) += total;
                break;
            case CurrencyType::BingoTokens:
                CurrencySys::AddCurrency(line.type, total);
                (hr ? stats.BT_won_hr : stats.BT_won_normal) += total;
                break;
            // The ingot quest's first line is in power-up tokens; its card shows the total, so it
            // is paid like the other lines.
            case CurrencyType::Powerups:
            case CurrencyType::IslandQuestTokens:
            case CurrencyType::ForestQuestTokens:
            case CurrencyType::CityQuestTokens:
            case CurrencyType::CandyQuestTokens:
            case CurrencyType::HighRoller:
            case CurrencyType::HighRollerAdvance: CurrencySys::AddCurrency(line.type, total); break;
            case CurrencyType::PictureTokens:
                // The album to pay is named in ScreenTransfer, as is the creature below, so
                // ScreenTransfer must keep its contents until this has run.
                PictureAlbumSys::AddPictureAlbumLevel(ScreenTransfer::albumInventoryItemID, total);
                break;
            case CurrencyType::CreatureFeeder:
                CreaturesSys::AddCreatureProgress(ScreenTransfer::creatureItemIndex, total);
                break;
            // A currency without a case here is logged but not paid, so a mode with a new currency
            // needs a case as well.
            default: eng::Log::Warning("GiveOutWins: no payment for currency " + ToString(line.type)); break;
        }
    }
}

// ---------------------------------------------------------------- the sequence

void InGameLevelOver::StartEndSequence() {
    BingoLinks* links = BingoLinks::Inst();
    BingoController* controller = BingoController::Inst();
    const GameplayMode mode = BingoGameplaySettings::mode;
    const bool hr = BingoGameplaySettings::IsHighRollerMode();
    auto& progress = GameVars::saveState.progress;

    if (controller && controller->settingsButton) controller->settingsButton->gameObject()->SetActive(false);
    GameVars::LogFTUE(FTUE_step::FIRST_GAME_COMPLETE);

    // The answer is kept, so the remove-ads object and the ad behind the continue button follow
    // the same decision even if the segments change meanwhile.
    canShowIntersitial = CanShowInterstitial();
    SetActive(removeAdsGO, canShowIntersitial);

    IngameHud* hud = links ? links->hud.Get() : nullptr;
    if (BingoGameResultTally::numGameEventTokens > 0) {
        const SaveState_GameEvent& event = GameEventSys::GetGameEvent();
        // The banner needs both a running event's definition and a hud; the tokens themselves are
        // credited further down either way.
        if (event.gameEventDef && hud)
            hud->ShowGameEvent(event.gameEventDef->title,
                               std::to_string(BingoGameResultTally::numGameEventTokens) + " Collected");
    }
    if (BingoGameResultTally::numPatterns > 0) {
        const IngotQuestDB* ingots = IngotQuestDB::Get();
        // The pattern may be null; the banner then shows the count without a name.
        const BingoLineDef* pattern =
            ingots ? ingots->GetPattern(GameVars::saveState.ingotQuest.patternDefIndex) : nullptr;
        if (hud)
            hud->ShowPatternInfo("INGOTS",
                                 std::to_string(BingoGameResultTally::numPatterns) + " " +
                                     (pattern ? pattern->displayName : std::string()) + " collected",
                                 pattern);
        // The banner can appear in any mode, but patterns are added to the saved ingots just in
        // the ingot mode.
        if (mode == GameplayMode::IngotQuest)
            GameVars::saveState.ingotQuest.numIngotsCollected += BingoGameResultTally::numPatterns;
    }

    // The counter must grow before AfterPots runs, because TestShopItemUnlocks compares it with
    // each item's unlock number.
    ++progress.numGamesPlayed;
    // Games 2 to 6 map to five consecutive steps: after game 4 the step is PLAYED_2_GAME + 2. The
    // enum must keep these steps in a row.
    if (progress.numGamesPlayed >= 2 && progress.numGamesPlayed <= 6)
        GameVars::LogFTUE(
            static_cast<FTUE_step>(static_cast<int>(FTUE_step::PLAYED_2_GAME) + progress.numGamesPlayed - 2));
    (hr ? progress.NumHRBingosWon : progress.NumBingosWon) += BingoGameResultTally::numBingos;

    // The lines are built first because the quest amount, the payment and the show all read them.
    SetWinCardData_Generic();
    // Kept separately because the next screen needs the amount after the show has changed the
    // lines.
    questAmtWon = winCardDataList.empty() ? 0 : winCardDataList[0].GetTotalForCard();
    if (links && links->potController) links->potController->InitFromEndLevel();
    SetActive(baseGO, true);
    GiveOutWins();
    // Cleared before the coroutine starts, so that AfterPots can run once for this game.
    afterPotsDone_ = false;
    StartCoroutine(WinCardsCR());

    // Challenges are fed the raw counts of the game, without bet level or prize multipliers. Cards
    // come from the saved layout, and the game itself counts as 1.
    ChallengesSys::AddItemCollected(ChallengeType::NumBingos, BingoGameResultTally::numBingos);
    ChallengesSys::AddItemCollected(ChallengeType::NumDiagonals, BingoGameResultTally::numDiagonals);
    ChallengesSys::AddItemCollected(ChallengeType::NumFourCorners, BingoGameResultTally::numFourCorners);
    ChallengesSys::AddItemCollected(ChallengeType::CardsPlayed, NumCardsOfSavedLayout());
    ChallengesSys::AddItemCollected(ChallengeType::Tickets, BingoGameResultTally::numTickets);
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, BingoGameResultTally::numTokens);
    ChallengesSys::AddItemCollected(ChallengeType::NumGames, 1);
    GameEventSys::AddGameEventCurrency(BingoGameResultTally::numGameEventTokens);

    // These three calls follow the payment on purpose. UpdateSavedStats records the balances after
    // the prizes, and SendTelemetry then sends those updated statistics.
    UpdateSavedStats();
    WriteBackendStats();
    SendTelemetry();

    // Continue stays hidden until AfterPots swaps the two buttons.
    EnableContinue(false);
    EnableSkip(true);
}

void InGameLevelOver::UpdateSavedStats() {
    SaveState_Stats& s = GameVars::saveState.stats;
    const GameplayMode mode = BingoGameplaySettings::mode;
    const int cards = NumCardsOfSavedLayout();
    ++s.games;
    s.cards += cards;
    // A count that matches no case, 0 included, still adds to the totals above but to no layout
    // counter.
    switch (cards) {
        case 1: ++s.games_layout_a; break;
        case 2: ++s.games_layout_b; break;
        case 4: ++s.games_layout_c; break;
        case 16: ++s.games_layout_d; break;
        case 20: ++s.games_layout_e; break;
        case 25: ++s.games_layout_f; break;
        default: break;
    }
    // The bingo count in all three, the full-house mode included.
    if (mode == GameplayMode::HighRoller_FullHouse)
        s.fullhouses_hr += BingoGameResultTally::numBingos;
    else if (mode == GameplayMode::HighRoller_Standard)
        s.bingos_hr += BingoGameResultTally::numBingos;
    else
        s.bingos_normal += BingoGameResultTally::numBingos;
    s.tokens_won += BingoGameResultTally::numTokens;
    s.tickets_won += BingoGameResultTally::numTickets;
    s.gameevent_tokens_won += BingoGameResultTally::numGameEventTokens;
    s.full_houses_won += BingoGameResultTally::numfullHouses;
    s.diagonals_won += BingoGameResultTally::numDiagonals;
    s.four_corners_won += BingoGameResultTally::numFourCorners;
    s.instant_bingos_won += BingoGameResultTally::numInstantBingos;
    const float seconds = eng::Time::time() - BingoGameResultTally::timeAtLevelStart;
    // One game adds between 0 and 5 minutes: 90 seconds add 1.5, while 12 minutes add 5. The lower
    // bound keeps a negative difference from reducing the total.
    s.minutes_spent_in_game += std::clamp(seconds, 0.0f, 300.0f) / 60.0f;
    const int day = GameVars::GetServerAbsoluteDay();
    // Several games on one server day count as one day. The test is for a different day, not a
    // later one.
    if (day != s.last_day_played) {
        s.last_day_played = day;
        ++s.num_different_days_played;
    }
    s.gameBuildNumber = GameVars::GetBuildNumber();
    // The four tests are independent, so one game with two active boosters raises two counters.
    if (BoostersSys::IsBoosterTypeActive(BoosterType::BingoBonus)) ++s.boostgames_bingo;
    if (BoostersSys::IsBoosterTypeActive(BoosterType::TicketBonus)) ++s.boostgames_ticket;
    if (BoostersSys::IsBoosterTypeActive(BoosterType::TokenBonus)) ++s.boostgames_token;
    if (BoostersSys::IsBoosterTypeActive(BoosterType::CentreDaub)) ++s.boostgames_centre;
    // The mode's own counter grows through its rules object; a mode without rules is still part of
    // the general counts above.
    if (GameModeBase* rules = GameModeBase::GetGameModeObject(mode)) rules->UpdateLevelOverStats(s);
    // The balances are copied as they stand now, so prizes paid after this point would be missing
    // from the record.
    s.currency_CO = CurrencySys::GetCurrency(CurrencyType::Coins);
    s.currency_BT = CurrencySys::GetCurrency(CurrencyType::BingoTokens);
    s.currency_HR = CurrencySys::GetCurrency(CurrencyType::HighRoller);
    s.currency_island = CurrencySys::GetCurrency(CurrencyType::IslandQuestTokens);
    s.currency_PU = CurrencySys::GetCurrency(CurrencyType::Powerups);
    s.currency_forest = CurrencySys::GetCurrency(CurrencyType::ForestQuestTokens);
    s.currency_FF = CurrencySys::GetCurrency(CurrencyType::FunFairTokens);
    s.currency_album = CurrencySys::GetCurrency(CurrencyType::PictureTokens);
    s.currency_creature = CurrencySys::GetCurrency(CurrencyType::CreatureFeeder);
    s.currency_city = CurrencySys::GetCurrency(CurrencyType::CityQuestTokens);
    s.UpdateBeforeSaving();
}

// Sends this game's counts, not running totals. High-roller bingos go to a daily statistic of
// their own and have no weekly one; other bingos go to both a daily and a weekly one. The game
// count is sent for either kind.
void InGameLevelOver::WriteBackendStats() {
    StatisticUpdateList stats = GameVars::CreateStatList();
    const int bingos = BingoGameResultTally::numBingos;
    if (BingoGameplaySettings::IsHighRollerMode()) {
        GameVars::AddStatToList(stats, SystemConsts::playfabstat_daily_bingos_highroller, bingos);
    } else {
        GameVars::AddStatToList(stats, SystemConsts::playfabstat_daily_bingos, bingos);
        GameVars::AddStatToList(stats, SystemConsts::playfabstat_weekly_bingos, bingos);
    }
    GameVars::AddStatToList(stats, SystemConsts::playfabstat_daily_games_played, 1);
    // The callback does no more than log the result, so the sequence does not wait for it. The
    // list is moved away and must not be used after this call.
    PlayFabHelper::StartWritePlayerStatistics(std::move(stats), [](const KXPlayFabWriteResult& result) {
        eng::Log::Info("playfabstat_daily_bingos " + result.ToString());
    });
}

void InGameLevelOver::SendTelemetry() {
    // Without a login the event is dropped, not kept for later.
    if (!PlayFabHelper::IsLoggedIn()) return;
    PlayFabCustomEvent_game_complete e;
    e.event_version = 1;
    e.game_mode = ToString(BingoGameplaySettings::mode);
    e.game_cards = NumCardsOfSavedLayout();
    e.game_bingos = BingoGameResultTally::numBingos;
    e.game_tokens = BingoGameResultTally::numTokens;
    e.game_tickets = BingoGameResultTally::numTickets;
    e.game_instant_bingos = BingoGameResultTally::numInstantBingos;
    e.game_powerups_standard = BingoGameResultTally::num_standard_powerups;
    e.game_powerups_premium = BingoGameResultTally::num_premium_powerups;
    e.game_spend_bingotokens = BingoGameResultTally::amt_spent_bingotokens;
    e.game_spend_highroller = BingoGameResultTally::amt_spent_highroller;
    e.game_numbers_missed = BingoGameResultTally::numNumbersMissed;
    // The tally is still intact here, since WinCardsCR waits 2 seconds before anything can start
    // CountUpCR. With fewer than three lines the win is reported as 0.
    e.game_win_bingotokens = winCardDataList.size() > 2 ? winCardDataList[2].GetTotalForCard() : 0;
    // Infinite or not a number when nothing was spent, as the event has always carried it.
    e.game_percent_bingotokens =
        100.0f / static_cast<float>(e.game_spend_bingotokens) * static_cast<float>(e.game_win_bingotokens);
    e.stats = GameVars::saveState.stats.Clone();
    e.Send();
}

// Later tests overwrite earlier ones, so segment 1 outranks 2, and 2 outranks 3. A player in
// segments 1 and 3 gets the value of 1, even if that is 0 and so means no ad. The frequency works
// here as a switch: any value but 0 allows the ad, provided one is ready.
bool InGameLevelOver::CanShowInterstitial() {
    const RemoteSettingsData2& tuning = RemoteSettings::Settings();
    int frequency = 0;
    if (GameVars::IsInSegment("INGAME_can_show_ads_3")) frequency = tuning.levelover_ad_frequency_3;
    if (GameVars::IsInSegment("INGAME_can_show_ads_2")) frequency = tuning.levelover_ad_frequency_2;
    if (GameVars::IsInSegment("INGAME_can_show_ads_1")) frequency = tuning.levelover_ad_frequency_1;
    return frequency != 0 && AdController::IsInterstitialReady();
}

// ---------------------------------------------------------------- prize cards and pots

int InGameLevelOver::CountUpStep(int total) {
    // The smallest step whose wait, 2 s x step / total, is at least one frame of 1/60 s.
    for (int step = 1; step <= 100; ++step)
        if (120LL * step >= total) return step;
    // Reached for totals above 12000, since 120 x 100 = 12000; such totals advance by 100 at a
    // time.
    return 100;
}

// For a total of 300 CountUpStep gives 3, as 120 x 3 = 360 is the first product to reach it. The
// wait is then 0.02 s, and 100 such steps fill the 2 seconds. A total of 0 or less gives no wait
// and avoids the division.
float InGameLevelOver::CountUpWait(int total, int step) {
    return total > 0 ? 2.0f * static_cast<float>(step) / static_cast<float>(total) : 0.0f;
}

// Plays the show: all cards appear first, then each line in turn empties its pot while its number
// counts up. Three lines take about 10.3 s: 2 at the start, 3 x 0.1 for the cards, 0.5 of pause
// and 3 x 2.5 for the counts.
eng::Routine InGameLevelOver::WinCardsCR() {
    PlaySound(soundPotOpen.Get());
    co_await eng::WaitForSeconds(2);
    const bool hr = BingoGameplaySettings::IsHighRollerMode();
    for (size_t i = 0; i < winCardDataList.size(); ++i) {
        PlaySound(soundWinCardAppear.Get());
        BingoLinks* links = BingoLinks::Inst();
        // A line without a position of its own gets its card at the origin.
        eng::Transform* at = i < toPositions_NormalMode.size() ? toPositions_NormalMode[i].Get() : nullptr;
        eng::GameObject* go = links ? BingoLinks::GenerateMonoPrefab(links->endLevelWinCard,
                                                                     at ? at->position() : eng::Vector3{}, transform())
                                    : nullptr;
        EndLevelWinCard* card = go ? go->GetComponent<EndLevelWinCard>() : nullptr;
        // A card that could not be made is stored as null too, so that an index in winCards always
        // means the same prize line.
        winCards.push_back(card);
        if (card) {
            card->InitFromController(winCardDataList[i].type);
            // In high-roller modes no booster card is shown, even while a booster is active.
            if (!hr && BoostersSys::IsBoosterTypeActive(winCardDataList[i].boosterType))
                card->ShowBoost(winCardDataList[i].boosterType);
        }
        co_await eng::WaitForSeconds(0.1f);
    }
    co_await eng::WaitForSeconds(0.5f);
    for (size_t i = 0; i < winCardDataList.size(); ++i) {
        // Both coroutines run side by side and are paced to last about 2 seconds, which is why the
        // loop waits that long before the next line.
        StartCoroutine(EmptyPotCR(static_cast<int>(i)));
        StartCoroutine(CountUpCR(static_cast<int>(i)));
        co_await eng::WaitForSeconds(2);
        co_await eng::WaitForSeconds(0.5f);
    }
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->potController) links->potController->SetText("");
    AfterPots();
}

eng::Routine InGameLevelOver::EmptyPotCR(int line) {
    const int count = winCardDataList[static_cast<size_t>(line)].numFromPot;
    // An empty pot launches nothing, and leaving here also keeps the division below from meeting a
    // zero.
    if (count <= 0) co_return;
    // The launches are spread over 2 seconds whatever their number: 8 items leave 0.25 s apart.
    const float between = 2.0f / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        PlaySound(soundObjectToPot.Get());
        LaunchCollectible(line);
        co_await eng::WaitForSeconds(between);
    }
}

void InGameLevelOver::LaunchCollectible(int line) {
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    // Tickets and tokens fly as their own pick-ups, bingos as the bingo one.
    const size_t templateIndex = line < 2 ? static_cast<size_t>(line) : 3;
    // A prefab list too short for this line skips the flight; the number on the card counts up
    // regardless.
    if (templateIndex >= links->collectiblePrefabs.size()) return;
    const eng::Vector3 from = links->chestInnerPos ? links->chestInnerPos->position() : eng::Vector3{};
    const size_t i = static_cast<size_t>(line);
    EndLevelWinCard* card = i < winCards.size() ? winCards[i].Get() : nullptr;
    // Without a card the pick-up gets its start as its goal.
    const eng::Vector3 to = card ? card->transform()->position() : from;
    eng::GameObject* go = BingoLinks::GenerateMonoPrefab(links->collectiblePrefabs[templateIndex], from, nullptr);
    if (auto* collectible = go ? go->GetComponent<BingoCollectible>() : nullptr)
        collectible->InitFromController_EndLevel(from, to, line);
}

eng::Routine InGameLevelOver::CountUpCR(int line) {
    const size_t i = static_cast<size_t>(line);
    // The total must be read before the tally is set to 0 below, because from then on resultTally
    // holds the number on display.
    const int total = winCardDataList[i].GetTotalForCard();
    const int step = CountUpStep(total);
    const float wait = CountUpWait(total, step);
    // The coroutine keeps its own reference and tests it before each use, so a missing card stops
    // the display but not the count.
    eng::Ref<EndLevelWinCard> card = i < winCards.size() ? winCards[i] : nullptr;
    winCardDataList[i].resultTally = 0;
    if (card) card->SetNumber(0);
    if (total <= 0) co_return;
    // The loop ends before a step would reach the total, and the last wait then sets it exactly.
    // For 250 with step 3 it climbs to 249, and the final assignment shows 250.
    while (winCardDataList[i].resultTally + step < total) {
        co_await eng::WaitForSeconds(wait);
        winCardDataList[i].resultTally += step;
        if (card) card->SetNumber(winCardDataList[i].resultTally);
    }
    co_await eng::WaitForSeconds(wait);
    winCardDataList[i].resultTally = total;
    if (card) card->SetNumber(total);
}

// ---------------------------------------------------------------- after the pots

void InGameLevelOver::AfterPots() {
    // Both WinCardsCR and the skip button can get here. A second pass would show the unlock
    // messages again and could count the game twice towards the reminder.
    if (afterPotsDone_) return;
    afterPotsDone_ = true;
    EnableContinue(true);
    EnableSkip(false);
    // Set by feature and shop unlocks so that the social reminder does not follow them. The game
    // is then not counted towards that reminder either. An event result does not set it.
    bool shown = false;
    TestFeatureUnlocks(shown);
    TestShopItemUnlocks(shown);
    TestGameEventResult();
    if (!shown) TestSocialLinkReminder();
}

void InGameLevelOver::ShowStoryline(const StorylineNode& node) {
    BingoLinks* links = BingoLinks::Inst();
    // With no UI to show it, the message is dropped without a log line.
    if (links && links->genericUI)
        links->genericUI->ShowStoryline(
            node, [] {}, "");
}

void InGameLevelOver::TestFeatureUnlocks(bool& shown) {
    for (const UnlockDef* def : FeaturesSys::TestUnlocksAfterGame()) {
        if (const StorylineNode* node = DefLibrary<StorylineNode>::Find(def->storylineNode)) ShowStoryline(*node);
        // Set even when the unlock's storyline is not found, so an unlock holds back the reminder
        // whether or not a message appeared.
        shown = true;
    }
}

void InGameLevelOver::TestGameEventResult() {
    if (!GameEventSys::IsGameEventExisting()) return;
    // The state is brought up to date before it is read, so that the switch does not act on the
    // one from before this game.
    GameEventSys::UpdateGameEventState();
    switch (GameEventSys::GetGameEvent().GetState()) {
        case GameEventState::Won: ShowStoryline(gameEventCompletedStorylineNode); break;
        case GameEventState::Lost: ShowStoryline(gameEventFailedStorylineNode); break;
        default: break;
    }
}

void InGameLevelOver::TestShopItemUnlocks(bool& shown) {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return;
    // One authored node serves as the template for all items; without it the message starts from a
    // blank node and still gets its title and text.
    const StorylineNode* authored = DefLibrary<StorylineNode>::Find(db->unlockItemStorylineNode);
    for (const ShopItemDef& item : db->allShopItems) {
        // The test is for equality, so an item with unlockAfter 5 is announced after the fifth
        // game and not again after the sixth. Several items may share a number, and each gets its
        // own message.
        if (!item.startLocked || item.unlockAfter != GameVars::saveState.progress.numGamesPlayed) continue;
        // Works on a clone, since the title and text are replaced for each item while the authored
        // node has to stay as it is.
        StorylineNode node = authored ? authored->Clone() : StorylineNode{};
        node.titleText = item.displayName + " Unlocked";
        node.text = {std::string("You have unlocked a new ") + ShopItemTypeName(item.type) + " : " + item.displayName,
                     "You can purchase and select it from the Shop screen"};
        ShowStoryline(node);
        shown = true;
    }
}

void InGameLevelOver::TestSocialLinkReminder() {
    // For a linked account the counter stands still.
    if (PlayFabHelper::facebookIsLinked) return;
    const int every = RemoteSettings::Settings().numGamesPerFacebookLinkageWarning;
    int& count = GameVars::saveState.progress.facebookTestLinkageCount;
    // With a setting of 5 the counter climbs to 5, the reminder appears and counting restarts at
    // 0. The counter also grows while reminders are off, so switching them on later can trigger
    // one at the next game that gets here.
    ++count;
    // -1 (or 0) never reminds; otherwise once every that many games.
    if (every <= 0 || count < every) return;
    count = 0;
    ShowStoryline(noFacebookLinkStorylineNode);
}

// ---------------------------------------------------------------- buttons and leaving

void InGameLevelOver::NextButtonPressed() {
    GameVars::LogFTUE(FTUE_step::FIRST_GAME_COMPLETE_CONTINUE);
    // Uses the decision made when the level ended; whether an ad is still ready is asked again
    // here.
    if (canShowIntersitial) AdController::ShowInterstitialIfReady();
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->genericUI) links->genericUI->ShowLoadingPanel(true);
    // Hidden while the save runs, so that a second press cannot start another save and another
    // change of screen.
    EnableContinue(false);
    eng::Ref<InGameLevelOver> self(this);
    // The screen changes from the save's callback, not directly, so the game's results are handed
    // to the save first. The reference is tested because this object may be gone by then.
    GameVars::LocalThenRemoteSave([self] {
        if (self) self->FinishUpAndGoToNextScene();
    });
}

void InGameLevelOver::SkipButtonPressed() {
    EnableSkip(false);
    // The show has to stop before the rest: otherwise WinCardsCR could go on making and counting
    // cards while the screen is being left.
    StopAllCoroutines();
    // Run by hand because the stopped coroutine no longer gets to it; unlocks and the event result
    // are therefore handled after a skip too.
    AfterPots();
    // AfterPots has just shown the continue button, but a skip moves on without waiting for it.
    EnableContinue(false);
    NextButtonPressed();
}

void InGameLevelOver::FinishUpAndGoToNextScene() {
    // The cards were created for this show, so they are removed here; entries may be null.
    for (auto& card : winCards)
        if (card) eng::Destroy(card->gameObject());
    winCards.clear();
    SetActive(baseGO, false);
    // Clearing comes before the fields are set, as it would otherwise wipe the values meant for
    // the next screen. The album and creature choices held there were already used by GiveOutWins.
    ScreenTransfer::Clear();
    ScreenTransfer::hasComeFromUI = true;
    // Rebuilds the screen stack with the title at the bottom and the main hub above it, beneath
    // whichever screen the switch starts.
    GlobalUIController::ResetStack(SystemConsts::scene_title);
    GlobalUIController::PushScreenName(SystemConsts::scene_mainhub);
    switch (BingoGameplaySettings::mode) {
        case GameplayMode::IslandQuest:
            ScreenTransfer::amtQuestCurrencyWon = questAmtWon;
            GlobalUIController::StartScreen(SystemConsts::scene_island_quest, false);
            break;
        case GameplayMode::AlbumQuest:
            // The album mode opens the picture album with the album quest screen placed beneath
            // it.
            GlobalUIController::PushScreenName(SystemConsts::scene_album_quest);
            GlobalUIController::StartScreen(SystemConsts::scene_picture_album, false);
            break;
        case GameplayMode::ForestQuest:
            ScreenTransfer::amtQuestCurrencyWon = questAmtWon;
            GlobalUIController::StartScreen(SystemConsts::scene_forest_quest, false);
            break;
        case GameplayMode::HighRoller_Standard:
        // Both high-roller modes share the hub, which is given no amount won.
        case GameplayMode::HighRoller_FullHouse:
            GlobalUIController::StartScreen(SystemConsts::scene_highroller_hub, false);
            break;
        case GameplayMode::CreatureFeeder:
            GlobalUIController::StartScreen(SystemConsts::scene_creature_quest, false);
            break;
        case GameplayMode::CityQuest:
            ScreenTransfer::amtQuestCurrencyWon = 0;
            GlobalUIController::StartScreen(SystemConsts::scene_city_quest, false);
            break;
        case GameplayMode::CandyQuest:
            ScreenTransfer::amtQuestCurrencyWon = questAmtWon;
            GlobalUIController::StartScreen(SystemConsts::scene_candy_quest, false);
            break;
        case GameplayMode::IngotQuest:
            ScreenTransfer::amtQuestCurrencyWon = questAmtWon;
            GlobalUIController::StartScreen(SystemConsts::scene_ingot_quest, false);
            break;
        default:
            // A mode with no screen of its own (none, practice) goes back to the main hub.
            GlobalUIController::ResetStack(SystemConsts::scene_title);
            // The hub is the destination here, not the screen beneath one, so the entry pushed
            // before the switch is dropped by the reset first.
            GlobalUIController::StartScreen(SystemConsts::scene_mainhub, false);
            break;
    }
}

// Goes straight to the main hub whatever the mode, without the save, the ad or the quest amount of
// the usual way out. Here too the transfer data is cleared before the flag is set.
void InGameLevelOver::InternetNotAvailable_Continue() {
    ScreenTransfer::Clear();
    ScreenTransfer::hasComeFromUI = true;
    GlobalUIController::ResetStack(SystemConsts::scene_title);
    GlobalUIController::StartScreen(SystemConsts::scene_mainhub, false);
}
