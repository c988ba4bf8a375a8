#include "bingo/GameModeBase.h"

#include <string>

#include "bingo/BingoGameplaySettings.h"
#include "bingo/GameMode_IslandQuest.h"
#include "bingo/GameMode_ForestQuest.h"
#include "bingo/GameMode_CityQuest.h"
#include "bingo/GameMode_CreatureFeeder.h"
#include "bingo/GameMode_AlbumQuest.h"
#include "bingo/GameMode_HighRoller_Standard.h"
#include "bingo/GameMode_HighRoller_FullHouse.h"
#include "bingo/GameMode_CandyQuest.h"
#include "bingo/GameMode_IngotQuest.h"
#include "platform/engine/Log.h"

namespace {
// One rules object per mode, for the whole run.
GameMode_IslandQuest islandQuest;
GameMode_ForestQuest forestQuest;
GameMode_CityQuest cityQuest;
GameMode_CreatureFeeder creatureFeeder;
GameMode_AlbumQuest albumQuest;
GameMode_HighRoller_Standard hrStandard;
GameMode_HighRoller_FullHouse hrFullHouse;
GameMode_CandyQuest candyQuest;
GameMode_IngotQuest ingotQuest;
}  // namespace

GameModeBase* GameModeBase::GetGameModeObject() { return GetGameModeObject(BingoGameplaySettings::mode); }

GameModeBase* GameModeBase::GetGameModeObject(GameplayMode mode) {
    switch (mode) {
        case GameplayMode::IslandQuest: return &islandQuest;
        case GameplayMode::ForestQuest: return &forestQuest;
        case GameplayMode::CityQuest: return &cityQuest;
        case GameplayMode::CreatureFeeder: return &creatureFeeder;
        case GameplayMode::AlbumQuest: return &albumQuest;
        case GameplayMode::HighRoller_Standard: return &hrStandard;
        case GameplayMode::HighRoller_FullHouse: return &hrFullHouse;
        case GameplayMode::CandyQuest: return &candyQuest;
        case GameplayMode::IngotQuest: return &ingotQuest;
        default: break;
    }
    eng::Log::Error("CreateGameModeObject unhandled game mode " + std::to_string(static_cast<int>(mode)));
    return nullptr;
}
