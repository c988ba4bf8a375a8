/*
 * Keeps the run's shared state in static members, chiefly the save state and the values received
 * from the backend, and derives costs, unlocks, times and version checks from them. LoadLocal
 * reads the save file, repairs values that are out of range and then applies the settings;
 * LocalSave stamps and writes the state, and LocalThenRemoteSave follows that with the backend
 * writes. Bet level and card layout together give the cost of a game. Where a database is missing,
 * the helpers fall back to empty or zero values instead of failing.
 */
#include "foundation/state/GameVars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "backend/KXPlayFabWriteResult.h"
#include "backend/LeaderboardPrizeTableDef.h"
#include "backend/LeaderboardPrizeTablesDef.h"
#include "backend/PlayFabCustomEvent_FTUE.h"
#include "backend/PlayFabCustomEvent_clicked_version_upgrade.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabCustomEvent_social.h"
#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabLoginService.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/VoucherReferrals.h"
#include "bingo/GameModeBase.h"
#include "economy/AppsFlyerData.h"
#include "economy/BoostersSys.h"
#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "economy/LootBoxWinDef.h"
#include "economy/ShopItemSys.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/state/DataVersioning.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVersionDef.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/state/RemoteDebugSetting.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Records.h"
#include "progression/ChallengesSys.h"
#include "progression/SelfieCamDef.h"
#include "progression/StandardQuestDB.h"
#include "progression/UnlocksDB.h"

// A member added here needs its line in ResetRunState with the same starting value; FTUE_version,
// for one, starts at 1 in both places.
AppsFlyerData GameVars::appsFlyerData;
std::optional<std::string> GameVars::advertisingID;
int GameVars::currentABValue = 0;
int GameVars::totalValueToDateInUSD = 0;
PlayFabLoginService GameVars::loginService;
int GameVars::FTUE_version = 1;
VoucherReferrals GameVars::successfulReferrals;
DataVersioning GameVars::dataVersioning;
LeaderboardPrizeTablesDef GameVars::leaderboardPrizeTables;
GameVersionDef GameVars::requiredGameVersion;
std::optional<RemoteDebugSetting> GameVars::remoteDebugSetting;
std::vector<IngameNotification> GameVars::ingameNotifications;
// This date, the flag and the app time below form one reading and must be set together;
// GetServerDateTimeNow combines them.
eng::DateTime GameVars::lastDownloadedServerDateTime;
bool GameVars::hasDownloadedServerDateTime = false;
float GameVars::appTimeWhenLastDownloaded = 0;
std::vector<std::string> GameVars::currentSegments;
bool GameVars::originalResolutionSaved = false;
// origRes is the base that SetResolution scales from and may already be reduced; realRes keeps the
// screen size as first found.
float GameVars::origResW = 0;
float GameVars::origResH = 0;
float GameVars::realResW = 0;
float GameVars::realResH = 0;
SaveState_GameVars GameVars::saveState;
std::string GameVars::storePageAddress;

void GameVars::SetRemoteDebugSetting(std::optional<RemoteDebugSetting> s) { remoteDebugSetting = std::move(s); }

namespace {
const ResetRegistry::Entry resets{"GameVars", &GameVars::ResetRunState};

// Adds in 64 bits, where two int values cannot overflow, then limits the sum to the int range:
// 2147483647 plus 1 stays 2147483647.
int SaturatingSum(int64_t a, int64_t b) {
    return static_cast<int>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Gives an empty list when there is no database, so callers can loop over it or take its size
// without a null check.
const std::vector<int>& BetLevelThresholds() {
    static const std::vector<int> kNone;
    const UnlocksDB* db = UnlocksDB::Get();
    return db ? db->betLevelUnlocks : kNone;
}

int NumCardLayouts() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    return db ? static_cast<int>(db->cardLayouts.size()) : 0;
}

// Clamps a saved index into [0, count - 1], with one log line when it had to.
void ClampIndex(int& index, int count, const char* what) {
    // A count of zero or less means there is nothing to clamp to, and std::clamp needs its lower
    // bound not to exceed the upper one. With a count of 4, index 7 becomes 3 and -2 becomes 0.
    if (count <= 0 || (index >= 0 && index < count)) return;
    const int fixed = std::clamp(index, 0, count - 1);
    eng::Log::Warning(std::string("GameVars: saved ") + what + " " + std::to_string(index) +
                      " is out of range; using " + std::to_string(fixed));
    index = fixed;
}

// The index is a copy, so clamping it here leaves the caller's value and the saved choice alone.
const CardsLayout& CardsLayoutAt(int numCardsIndex) {
    static const CardsLayout kSingleCard;
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db) return kSingleCard;
    ClampIndex(numCardsIndex, static_cast<int>(db->cardLayouts.size()), "card-count choice");
    return db->GetCardsLayout(numCardsIndex);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Run state

void GameVars::ResetRunState() {
    SaveData::ResetRunState();
    appsFlyerData = {};
    advertisingID.reset();
    currentABValue = 0;
    totalValueToDateInUSD = 0;
    FTUE_version = 1;
    successfulReferrals = {};
    dataVersioning = {};
    leaderboardPrizeTables = {};
    requiredGameVersion = {};
    remoteDebugSetting.reset();
    ingameNotifications.clear();
    lastDownloadedServerDateTime = {};
    hasDownloadedServerDateTime = false;
    appTimeWhenLastDownloaded = 0;
    currentSegments.clear();
    originalResolutionSaved = false;
    origResW = origResH = realResW = realResH = 0;
    // A plain default state, without the volumes, challenges and shop items that DoReset fills in.
    saveState = {};
    // The service object is kept and only told to drop its session, where the members above are
    // replaced or cleared.
    loginService.ForgetSession();
    storePageAddress.clear();
}

// ---------------------------------------------------------------------------------------------
// Saving

void GameVars::DoReset() {
    // The blank state comes first, because the steps below fill it in and would otherwise be
    // wiped.
    saveState = SaveState_GameVars{};
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    saveState.settings.sfxVolume = 1;
    saveState.settings.musicVolume = 1;
    saveState.settings.voVolume = 1;
    saveState.settings.qualityLevel = 1;
    // Takes no arguments, so it has to follow the volume settings. The quality level is only
    // stored here; LoadLocal applies it.
    KXUtils::SetMixerVolumes();
    ChallengesSys::ClearAndInitAllInitialChallenges();
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    saveState.progress.Init();
    BoostersSys::InitBoostersOnce();
}

void GameVars::LocalSave() {
    // Both stamps go into the state before ToJson so that they are part of the file. The time is
    // the server's once that has been downloaded.
    saveState.systemInfo.gameBuildVersion = GetBuildNumber();
    saveState.systemInfo.timeStamp = GetServerDateTimeNow().ToString();
    // When the backend already has its copy, this save is newer than that copy, so it is marked
    // unconfirmed before it is written.
    if (SaveData::BackendCopyTaken()) SaveData::MarkUnconfirmed();
    SaveData::WriteSaveFile(saveState.ToJson());
}

void GameVars::LoadLocal() {
    SaveData::ReadSaveFileOver(saveState);
    // Runs before the loaded state is used further. The databases should be loaded by now: without
    // them the bet level and card choice pass through unchecked.
    ValidateSaveState();
    KXUtils::SetMixerVolumes();
    SetResolution(saveState.settings.qualityLevel);
    SetFullFrameRate(saveState.settings.fullFrameRate);
}

void GameVars::LocalThenRemoteSave(std::function<void()> callback) {
    // The local file comes first, so progress is on the device whatever happens to the backend
    // writes.
    LocalSave();
    eng::Log::Info("RemoteSave Starting");
    // The result is ignored, so the statistics follow whenever this callback runs, even after a
    // failed write. Their values are read at that moment, not when the save began, so a bingo won
    // in between is counted.
    PlayFabHelper::StartWritePlayerInfo([callback](const KXPlayFabWriteResult&) {
        StatisticUpdateList stats = CreateStatList();
        AddStatToList(stats, SystemConsts::playfabstat_build_version_android, GetBuildNumber());
        AddStatToList(stats, SystemConsts::playfabstat_total_bingos, saveState.progress.NumBingosWon);
        AddStatToList(stats, SystemConsts::playfabstat_total_bingos_highroller, saveState.progress.NumHRBingosWon);
        AddStatToList(stats, SystemConsts::playfabstat_total_games_played, saveState.progress.numGamesPlayed);
        AddStatToList(stats, SystemConsts::playfabstat_stamp_collection_value, saveState.progress.stampCollectionValue);
        AddStatToList(stats, SystemConsts::playfabstat_total_value_to_date, totalValueToDateInUSD);
        PlayFabHelper::StartWritePlayerStatistics(std::move(stats), [callback](const KXPlayFabWriteResult& result) {
            eng::Log::Info(" StartWritePlayerStatistics " + result.ToString());
            // Runs after the statistics write has reported back, whatever its result; an empty
            // function is allowed.
            if (callback) callback();
        });
        // Comes after the statistics write has been started, not after it has finished.
        PlayFabHelper::SetABTestValue(nullptr);
    });
}

void GameVars::ValidateSaveState() {
    auto& progress = saveState.progress;
    const int maxBetIndex = GetBetLevelMaxIndex();
    // A maximum of -1 means there is no bet table; the saved level is then left to
    // GetBetLevelIndex, which still lifts a negative one to 0.
    if (maxBetIndex >= 0) ClampIndex(progress.betLevelIndex, maxBetIndex + 1, "bet level");
    ClampIndex(saveState.bingoSettings.numCardsIndex, NumCardLayouts(), "card-count choice");

    auto& challenges = saveState.timedChallenges;
    if (challenges.size() != ChallengesSys::kNumSlots) {
        // Every reader takes slots 0 to 2: missing ones start afresh, extra ones are dropped.
        eng::Log::Warning("GameVars: saved timed challenges hold " + std::to_string(challenges.size()) +
                          " slots; keeping " + std::to_string(ChallengesSys::kNumSlots));
        // With one saved slot this adds slots 1 and 2; with five it adds none and the resize below
        // drops the last two. The start is taken before the vector grows, so i matches the
        // position being filled.
        for (int i = static_cast<int>(challenges.size()); i < ChallengesSys::kNumSlots; ++i)
            challenges.push_back(ChallengesSys::MakeInitialChallenge(i));
        challenges.resize(ChallengesSys::kNumSlots);
    }
    for (auto& slot : challenges) {
        // Checked as a number, because a value read from a file may match no enumerator. The test
        // relies on Claimed being the highest state: one added after it would be turned into
        // Failed here.
        const int state = static_cast<int>(slot.state);
        if (state < 0 || state > static_cast<int>(SingleTimedChallengeState::Claimed)) {
            eng::Log::Warning("GameVars: saved challenge state " + std::to_string(state) +
                              " is unknown; marked failed");
            slot.state = SingleTimedChallengeState::Failed;
        }
    }
    auto& event = saveState.currentGameEvent;
    const int eventState = static_cast<int>(event.state);
    if (eventState < static_cast<int>(GameEventState::InitialState) ||
        eventState > static_cast<int>(GameEventState::Claimed)) {
        eng::Log::Warning("GameVars: saved game-event state " + std::to_string(eventState) + " is unknown; reset");
        // Only the state is reset; the event's other fields keep their saved values.
        event.state = GameEventState::InitialState;
    }
}

// ---------------------------------------------------------------------------------------------
// Server time

eng::DateTime GameVars::GetServerDateTimeNow() {
    // Until a server time has arrived, the device's UTC clock stands in.
    if (!hasDownloadedServerDateTime) return eng::DateTime::UtcNow();
    // Unscaled time keeps counting when the game's time scale changes. A server time of 12:00:00
    // taken at app time 30 reads 12:00:45 at app time 75.
    const float since = eng::Time::unscaledTime() - appTimeWhenLastDownloaded;
    return lastDownloadedServerDateTime.AddSeconds(since);
}

eng::TimeSpan GameVars::GetTimeSinceFirstPlay() {
    return GetServerDateTimeNow() - saveState.progress.GetFirstUseDate();
}

int GameVars::GetDaysSinceFirstLogin() { return GetTimeSinceFirstPlay().Days(); }

int GameVars::GetHoursSinceFirstLogin() {
    // Counts the whole hours of the entire span, with the fraction dropped: 2 days and 3 hours
    // give 51, not 3.
    return static_cast<int>(GetTimeSinceFirstPlay().Ticks() / eng::TimeSpan::TicksPerHour);
}

int GameVars::GetServerAbsoluteDay() {
    // A running day number that goes up by one every 24 hours, so two calls can be compared to
    // tell whether the day has changed.
    return static_cast<int>(GetServerDateTimeNow().Ticks() / eng::TimeSpan::TicksPerDay);
}

// ---------------------------------------------------------------------------------------------
// Bet levels and costs

int GameVars::GetBetLevelIndex() {
    int index = saveState.progress.betLevelIndex;
    const int max = GetBetLevelMaxIndex();
    // Without a bet table max is -1, and then only a negative index is corrected, to 0. With five
    // thresholds max is 4, and a saved 9 becomes 4.
    if (index < 0 || (max >= 0 && index > max)) {
        ClampIndex(index, max >= 0 ? max + 1 : 1, "bet level");
        // Written back so that the save holds the corrected level and later calls do not log the
        // warning again.
        saveState.progress.betLevelIndex = index;
    }
    return index;
}

// Counts from 1 because it multiplies the base price and win; index 0 leaves them as they are.
int GameVars::GetBetLevelNumber() { return GetBetLevelIndex() + 1; }

// Gives -1 for an empty table, which callers treat as having no upper limit.
int GameVars::GetBetLevelMaxIndex() { return static_cast<int>(BetLevelThresholds().size()) - 1; }

int GameVars::GetHighestBetLevelUnlocked() {
    const auto& thresholds = BetLevelThresholds();
    // Searches from the top, so the first threshold that is met belongs to the highest level. With
    // thresholds 0, 10 and 50 and 20 games played, 50 fails and 10 passes, giving index 1. If none
    // is met the result is 0.
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i)
        if (thresholds[static_cast<size_t>(i)] <= saveState.progress.numGamesPlayed) return i;
    return 0;
}

std::string GameVars::GetNextBetlevelUnlockedAtText() {
    const int index = GetBetLevelIndex();
    // Also keeps index + 1 below within the table, including when the table is empty.
    if (index >= GetBetLevelMaxIndex()) return "Max Reached";
    // Widened to 64 bits before the subtraction so that it cannot overflow. A threshold of 50 with
    // 20 games played leaves 30.
    const int64_t more =
        int64_t{BetLevelThresholds()[static_cast<size_t>(index + 1)]} - saveState.progress.numGamesPlayed;
    return "Unlocked After " + std::to_string(more) + " More Games";
}

// The same as asking whether the highest unlocked index is above the current one: 2 against 1 is
// true, 2 against 2 is false.
bool GameVars::IsHigherBetLevelAvailable() { return GetHighestBetLevelUnlocked() - 1 >= GetBetLevelIndex(); }

int GameVars::GetCostToPlayPerCard() {
    GameModeBase* mode = GameModeBase::GetGameModeObject();
    // Costs nothing when no game mode is active. A base price of 10 at bet index 2, which is level
    // 3, gives 30.
    return mode ? KXUtils::SaturatingProduct({mode->GetCostToPlayPerCard(), GetBetLevelNumber()}) : 0;
}

int GameVars::GetWinPerBingo() {
    GameModeBase* mode = GameModeBase::GetGameModeObject();
    return mode ? KXUtils::SaturatingProduct({mode->GetWinPerBingo(), GetBetLevelNumber()}) : 0;
}

int GameVars::GetTotalCostToPlay() { return GetTotalCostToPlay(saveState.bingoSettings.numCardsIndex); }

int GameVars::GetTotalCostToPlay(int numCardsIndex) {
    const CardsLayout& layout = CardsLayoutAt(numCardsIndex);
    // The layout's height times width is the number of cards, so 30 per card on a 2 by 2 layout
    // comes to 120.
    return KXUtils::SaturatingProduct({GetCostToPlayPerCard(), layout.height, layout.width});
}

int GameVars::GetHRCostPerPlayOneCard() { return RemoteSettings::Settings().costs_highRoller_highRollerTokensPerPlay; }

int GameVars::GetTotalHRCostPerPlay() {
    const CardsLayout& layout = CardsLayoutAt(saveState.bingoSettings.numCardsIndex);
    // The bet level plays no part in the token cost: 5 tokens per card on a 2 by 2 layout cost 20
    // at each level.
    return KXUtils::SaturatingProduct({layout.width, layout.height, GetHRCostPerPlayOneCard()});
}

// ---------------------------------------------------------------------------------------------
// Lifetime spend and VIP

int GameVars::GetVIPLevel() { return totalValueToDateInUSD > 0 ? 1 : 0; }

bool GameVars::IsVIP() {
    // Both sides are widened to 64 bits, since comparing int with unsigned directly would turn a
    // negative total into a huge number.
    return int64_t{totalValueToDateInUSD} >= int64_t{RemoteSettings::Settings().dollarAmountForVIPSkin};
}

bool GameVars::CanShowBanners() { return totalValueToDateInUSD == 0; }

void GameVars::ToggleVIPLevel() {
    const uint32_t threshold = RemoteSettings::Settings().dollarAmountForVIPSkin;
    // Switches between no spend and the smallest spend that counts as VIP, limited to what an int
    // can hold.
    totalValueToDateInUSD =
        IsVIP() ? 0 : static_cast<int>(std::min<uint32_t>(threshold, std::numeric_limits<int>::max()));
}

// ---------------------------------------------------------------------------------------------
// First-time-user experience

void GameVars::LogFTUE(FTUE_step step) {
    auto& steps = saveState.ftue.steps;
    const int index = static_cast<int>(step);
    // The range check must precede the indexing below, because the enum's values need not fit the
    // flag array.
    if (index < 0 || index >= SaveState_FTUE::kNumSteps) {
        eng::Log::Error("LogFTUE: " + std::to_string(index) + " is not a step");
        return;
    }
    // Flag 0 belongs to LOGIN_FIRST_TIME. Until it is set, the other steps are dropped without a
    // log line.
    if (step != FTUE_step::LOGIN_FIRST_TIME && !steps[0]) return;
    if (steps[static_cast<size_t>(index)]) {
        eng::Log::Info(std::string("FTUE step ") + ToString(step) + " already done");
        return;
    }
    // Set before the event is sent, so a step is reported once per save state even if sending
    // fails. Writing the save is left to others.
    steps[static_cast<size_t>(index)] = true;
    PlayFabCustomEvent_FTUE(FTUE_version, index, ToString(step)).Send();
    eng::Log::Info("FTUE recording step " + std::to_string(index) + " - (" + ToString(step) + ")");
}

// ---------------------------------------------------------------------------------------------
// Statistics

void GameVars::AddStatToList(StatisticUpdateList& list, const std::string& name, int value) {
    list.push_back(StatisticUpdate{name, value});
}

void GameVars::PostSingleStat(const std::string& statName, int statValue) {
    StatisticUpdateList list = CreateStatList();
    AddStatToList(list, statName, statValue);
    PlayFabHelper::StartWritePlayerStatistics(std::move(list), nullptr);
}

void GameVars::IncrementNumPurchasesStatAndSavestateStat(const svc::backend::CatalogItem& catalogItem, bool isInPopup) {
    // An item without an "RM" price still counts as one purchase, with a value of 0.
    auto it = catalogItem.VirtualCurrencyPrices.find("RM");
    const uint32_t price = it == catalogItem.VirtualCurrencyPrices.end() ? 0 : it->second;
    IncrementNumPurchasesStatAndSavestateStat(
        static_cast<int>(std::min<uint32_t>(price, std::numeric_limits<int>::max())), isInPopup);
}

void GameVars::IncrementNumPurchasesStatAndSavestateStat(int rmPrice, bool isInPopup) {
    // The list carries this purchase alone, a 1 and its price, while saveState keeps running
    // totals. The new totals reach the save file only with a later save.
    StatisticUpdateList list = CreateStatList();
    AddStatToList(list, "num_purchases_made", 1);
    AddStatToList(list, "total_purchase_value", rmPrice);
    auto& stats = saveState.stats;
    stats.num_purchases_made = SaturatingSum(stats.num_purchases_made, 1);
    stats.total_purchase_value = SaturatingSum(stats.total_purchase_value, rmPrice);
    // A popup purchase counts twice over: in the general figures above and in the popup ones.
    if (isInPopup) {
        AddStatToList(list, "num_purchases_made_popup", 1);
        AddStatToList(list, "total_purchase_value_popup", rmPrice);
        stats.num_purchases_made_popup = SaturatingSum(stats.num_purchases_made_popup, 1);
        stats.total_purchase_value_popup = SaturatingSum(stats.total_purchase_value_popup, rmPrice);
    }
    PlayFabHelper::StartWritePlayerStatistics(std::move(list), nullptr);
}

void GameVars::UpdateDataVersioning() {
    // Any difference triggers the reset, a lower version included. The title data must have
    // arrived before this is called: its default is 0, so a saved version of 3 would differ and
    // the statistics would be cleared.
    if (saveState.stats.versionNumber == dataVersioning.statsVersion) return;
    eng::Log::Info("Resetting Stats - version number changed");
    saveState.stats.DoReset();
    // Set after DoReset so that the reset cannot overwrite it; without this line the statistics
    // could be cleared again on the next call.
    saveState.stats.versionNumber = dataVersioning.statsVersion;
}

// ---------------------------------------------------------------------------------------------
// Story popups, notifications and telemetry

void GameVars::SetStorylineBeenShown(const std::string& id) {
    // The check keeps each id in the saved list once, however often its popup is shown.
    if (!HasStorylineBeenShown(id)) saveState.storylineNodesShown.list.push_back(id);
}

bool GameVars::HasStorylineBeenShown(const std::string& id) {
    const auto& shown = saveState.storylineNodesShown.list;
    return std::find(shown.begin(), shown.end(), id) != shown.end();
}

void GameVars::AddIngameNotification(const std::string& title, const std::string& body) {
    ingameNotifications.push_back(IngameNotification{title, body});
    eng::Log::Info("ingame notification added");
}

void GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function function) {
    PlayFabCustomEvent_social(function).Send();
}

PlayFabCustomEvent_customevent_lootbox GameVars::SendLootBoxEvent(
    const std::vector<LootBoxWinDef>& wins, PlayFabCustomEvent_customevent_lootbox_category category) {
    PlayFabCustomEvent_customevent_lootbox event(category);
    const CurrencyDB* currencies = CurrencyDB::Get();
    for (const auto& win : wins) {
        // Tested apart from the item's kind, so a jackpot that is also a currency or an inventory
        // item sets the flag and is listed as well.
        if (win.itemDef.IsJackpot()) event.jackpot = true;
        if (win.itemDef.IsCurrency()) {
            // A currency that cannot be looked up is left out of the event; the remaining wins are
            // still sent.
            const CurrencyDef* def = currencies ? currencies->GetCurrencyDef(win.itemDef.currencyType) : nullptr;
            if (def) event.AddItem(def->playfabCurrencyCode, win.winAmount);
        } else if (win.itemDef.IsInventoryItem()) {
            event.AddItem(win.itemDef.inventoryItemDefID, win.winAmount);
        }
    }
    event.Send();
    // The caller gets the event as it was sent, with its items and jackpot flag.
    return event;
}

void GameVars::NewVersionPressed(bool forced, const std::string& from) {
    // Sent before the store page opens, since that takes the player out of the game.
    PlayFabCustomEvent_clicked_version_upgrade(requiredGameVersion.versionNumber, forced, from).Send();
    eng::Application::OpenURL(GetStorePageAddress());
}

std::string GameVars::GetStorePageAddress() {
    // A configured address wins; otherwise the store link is built from the application's own
    // identifier.
    return storePageAddress.empty() ? "market://details?id=" + eng::Application::identifier : storePageAddress;
}

// ---------------------------------------------------------------------------------------------
// Versions and build

int GameVars::GetBuildNumber() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    // Gives 0 when the database or its Android build record is absent.
    return db && db->buildBase_Android ? db->buildBase_Android->bundleVersion : 0;
}

eng::DateTime GameVars::GetBuildDateTime() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db || !db->buildBase_Android) return eng::DateTime();
    return eng::DateTime::FromBinary(db->buildBase_Android->lastBuildDateTimeStamp);
}

std::string GameVars::GetBuildString() {
    return "Build Number " + std::to_string(GetBuildNumber()) + " (" + GetBuildDateTime().ToString() + ")";
}

bool GameVars::IsLatestVersionAvailable() {
    // An upload time of 0, as in a default record, means no required version is known. Build 120
    // against a required 125 is true; build 125 is false.
    return requiredGameVersion.dateTimeUploaded != 0 && GetBuildNumber() < requiredGameVersion.versionNumber;
}

bool GameVars::IsLatestVersionForceUpgrade() {
    // Tells what the version record asks for, not whether this build is older;
    // IsLatestVersionAvailable answers that.
    return requiredGameVersion.dateTimeUploaded != 0 && requiredGameVersion.forceUpgrade;
}

bool GameVars::IsLatestVersionDebugOnly() {
    return requiredGameVersion.dateTimeUploaded != 0 && requiredGameVersion.debugOnly;
}

// ---------------------------------------------------------------------------------------------
// Remote debug

int GameVars::GetRemoteDebugLevel() {
    // A build that is not final gets level 10 whatever the remote setting says; a final one gets 0
    // unless a setting is present.
    if (!SKUHelper::IsFinal()) return 10;
    if (!remoteDebugSetting) {
        eng::Log::Info("remoteDebugSetting is null");
        return 0;
    }
    return remoteDebugSetting->level;
}

void GameVars::UpdateRemoteDebug() {
    if (!remoteDebugSetting) return;
    // GetRemoteDebugLevel does not look at the expiry, so an outdated setting stays in force until
    // this function runs and drops it.
    if (eng::DateTime::FromBinary(remoteDebugSetting->expiryTimeStamp) < GetServerDateTimeNow()) {
        eng::Log::Info("UpdateRemoteDebug out of time");
        remoteDebugSetting.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Other

const LeaderboardPrizeTableDef* GameVars::GetLeaderboardPrizeTableByStatName(const std::string& statName) {
    // The first table with a matching name wins. The pointer leads into leaderboardPrizeTables, so
    // it must not be kept after those tables are replaced or reset.
    for (const auto& table : leaderboardPrizeTables.prizeTableDefs)
        if (table.statName == statName) return &table;
    return nullptr;
}

bool GameVars::IsInSegment(const std::string& segment) {
    return std::find(currentSegments.begin(), currentSegments.end(), segment) != currentSegments.end();
}

void GameVars::SetResolution(float level) {
    // The screen size is captured on the first call only, because the end of this function
    // overwrites it; capturing again would shrink the screen further with each call.
    if (!originalResolutionSaved) {
        originalResolutionSaved = true;
        realResW = origResW = static_cast<float>(eng::Application::screenWidth);
        realResH = origResH = static_cast<float>(eng::Application::screenHeight);
        if (origResW > 800 && origResH > 1280) {
            // The larger ratio keeps both sides at or above 800 by 1280 and preserves the shape.
            // For 1440 by 2960 the ratios are about 0.556 and 0.432, so 0.556 is used and gives
            // 800 by 1644.
            const float scale = std::max(800.0f / origResW, 1280.0f / origResH);
            // nearbyint rounds halves to even in the default rounding mode.
            origResW = std::nearbyint(origResW * scale);
            origResH = std::nearbyint(origResH * scale);
        }
    }
    const float factor = KXUtils::ScaleTo(0.5f, 1.0f, 0.0f, 1.0f, level);
    // Scales the stored base and not the current size, so repeated changes of quality do not add
    // up. The cast drops any fraction of a pixel.
    eng::Application::screenWidth = static_cast<int>(factor * origResW);
    eng::Application::screenHeight = static_cast<int>(factor * origResH);
}

void GameVars::SetFullFrameRate(bool full) { eng::Application::targetFrameRate = full ? 60 : 30; }

bool GameVars::IsSelfieImageUnlocked(const SelfieCamDef& def) {
    StandardQuestDB* db = nullptr;
    switch (def.gameplayMode) {
        case GameplayMode::IslandQuest: db = StandardQuestDB::Island(); break;
        case GameplayMode::ForestQuest: db = StandardQuestDB::Forest(); break;
        case GameplayMode::CandyQuest: db = StandardQuestDB::Candy(); break;
        // A mode without a case counts as locked, so a new quest mode with selfie images has to be
        // added above.
        default:
            eng::Log::Error("IsSelfieImageUnlocked GameplayMode unhandled " + ToString(def.gameplayMode));
            return false;
    }
    if (!db) return false;
    int scene = 0, node = 0;
    // Progress is worked out from how much of the quest's own currency the player holds; scene and
    // node are filled in by the call.
    db->GetHighestSceneAndNode(CurrencySys::GetCurrency(db->currencyType), scene, node);
    // The unlock numbers count from 1, hence the - 1. With scene 2 and node 4 reached, an image at
    // scene 3, node 4 is unlocked since 3 is below 4, but node 5 of that scene is not. Any node of
    // an earlier scene is unlocked.
    return def.unlockSceneNumber - 1 < scene || (def.unlockSceneNumber - 1 == scene && def.unlockNodeNumber - 1 < node);
}
