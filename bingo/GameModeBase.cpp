/*
 * Maps each playable mode to its one rules object and supplies the defaults that the modes share.
 * The rules objects hold no state of a game; callers fetch one by mode and ask it for values.
 * GetWinValue in the modes passes its tuning fields to WinValue here, and the ticket rule combines
 * the mode's quest database with its currency.
 */
#include "bingo/GameModeBase.h"

#include <string>

#include "bingo/BingoGameplaySettings.h"
#include "bingo/GameMode_AlbumQuest.h"
#include "bingo/GameMode_CandyQuest.h"
#include "bingo/GameMode_CityQuest.h"
#include "bingo/GameMode_CreatureFeeder.h"
#include "bingo/GameMode_ForestQuest.h"
#include "bingo/GameMode_HighRoller_FullHouse.h"
#include "bingo/GameMode_HighRoller_Standard.h"
#include "bingo/GameMode_IngotQuest.h"
#include "bingo/GameMode_IslandQuest.h"
#include "bingo/BingoGameResultTally.h"
#include "economy/CurrencySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "progression/StandardQuestDB.h"

namespace {
// These objects last as long as the program, so callers borrow the pointers below and must not
// delete them.
GameMode_IslandQuest islandQuestRules;
GameMode_ForestQuest forestQuestRules;
GameMode_CityQuest cityQuestRules;
GameMode_CreatureFeeder creatureFeederRules;
GameMode_AlbumQuest albumQuestRules;
GameMode_HighRoller_Standard hrStandardRules;
GameMode_HighRoller_FullHouse hrFullHouseRules;
GameMode_CandyQuest candyQuestRules;
GameMode_IngotQuest ingotQuestRules;
}  // namespace

GameModeBase* const GameModeBase::islandQuest = &islandQuestRules;
GameModeBase* const GameModeBase::forestQuest = &forestQuestRules;
GameModeBase* const GameModeBase::cityQuest = &cityQuestRules;
GameModeBase* const GameModeBase::creatureFeeder = &creatureFeederRules;
GameModeBase* const GameModeBase::albumQuest = &albumQuestRules;
GameModeBase* const GameModeBase::hrStandard = &hrStandardRules;
GameModeBase* const GameModeBase::hrFullHouse = &hrFullHouseRules;
GameModeBase* const GameModeBase::candyQuest = &candyQuestRules;
GameModeBase* const GameModeBase::ingotQuest = &ingotQuestRules;

// The mode is looked up at each call, so a kept pointer does not follow a later change of mode.
GameModeBase* GameModeBase::GetGameModeObject() { return GetGameModeObject(BingoGameplaySettings::mode); }

GameModeBase* GameModeBase::GetGameModeObject(GameplayMode mode) {
    switch (mode) {
        case GameplayMode::IslandQuest: return islandQuest;
        case GameplayMode::AlbumQuest: return albumQuest;
        case GameplayMode::ForestQuest: return forestQuest;
        case GameplayMode::HighRoller_Standard: return hrStandard;
        case GameplayMode::CreatureFeeder: return creatureFeeder;
        case GameplayMode::HighRoller_FullHouse: return hrFullHouse;
        case GameplayMode::CityQuest: return cityQuest;
        case GameplayMode::CandyQuest: return candyQuest;
        case GameplayMode::IngotQuest: return ingotQuest;
        default: break;
    }
    eng::Log::Error("CreateGameModeObject unhandled game mode " + ToString(mode));
    return nullptr;
}

// A mode that does not override this logs an error on each call; TicketsWhileQuestUnfinished then
// takes the null as an unfinished quest.
StandardQuestDB* GameModeBase::GetStandardQuestDB() {
    eng::Log::Error("GetStandardQuestDB Base Called");
    return nullptr;
}

std::string GameModeBase::GetIconFileName(int /*sceneIndex*/) {
    eng::Log::Error("GetIconFileNameBase Base Called");
    return "";
}

// Despite the name, this returns the current count itself, not a code for it. It must therefore be
// asked after the game's counting has ended.
int GameModeBase::GetResultTallyType(int index) {
    switch (index) {
        case 0: return BingoGameResultTally::numTickets;
        case 1: return BingoGameResultTally::numTokens;
        case 2: return BingoGameResultTally::numBingos;
        default: return 0;
    }
}

int GameModeBase::GetWinValue(int /*winIndex*/, int /*betLevelMult*/) { return 0; }

// Gives the worth of one item, before the count is applied: a ticketX of 5 at a multiplier of 3
// makes each ticket worth 15.
int GameModeBase::WinValue(int winIndex, int betLevelMult, int ticketX, int tokenX) {
    switch (winIndex) {
        case 0: return KXUtils::SaturatingProduct({ticketX, betLevelMult});
        case 1: return KXUtils::SaturatingProduct({tokenX, betLevelMult});
        // The win per bingo is scaled by the saved bet level, not by betLevelMult.
        case 2: return GameVars::GetWinPerBingo();
        default: return 0;
    }
}

// Both calls are virtual, so the balance of the mode's own currency is tested against the mode's
// own quest. Without a quest database, tickets are allowed.
bool GameModeBase::TicketsWhileQuestUnfinished() {
    StandardQuestDB* db = GetStandardQuestDB();
    return !db || !db->HasFinishedQuest(CurrencySys::GetCurrency(GetStandardCurrencyType()));
}
