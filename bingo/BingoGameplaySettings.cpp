/*
 * Answers what the current mode allows and what its power-ups and boosters are worth. The mode is
 * one static value; the answers combine it with the mode's rules object, the remote settings and
 * the saved card layout, and are worked out anew at each call, so a price follows a change of bet
 * or layout at once.
 */
#include "bingo/BingoGameplaySettings.h"

#include "bingo/GameModeBase.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"

GameplayMode BingoGameplaySettings::mode = GameplayMode::IslandQuest;

namespace {
const ResetRegistry::Keep kept{"BingoGameplaySettings", BingoGameplaySettings::mode};

// The price grows with the buy level and the number of cards. Cost 5 at buy level 1 on a 2 x 1
// layout with bet 3 and multiplier 1 gives 5 * 2 * 2 * 1 * 3 * 1 = 60. The buy level is widened to
// 64 bits before 1 is added.
int PowerupCost(int costPerCard, int buyLevel) {
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    if (!rules) return 0;
    const GlobalDatabase* db = GlobalDatabase::Get();
    const CardsLayout layout = db ? db->GetCardsLayout(GameVars::saveState.bingoSettings.numCardsIndex) : CardsLayout{};
    return KXUtils::SaturatingProduct({costPerCard, int64_t{buyLevel} + 1, layout.width, layout.height,
                                       GameVars::GetBetLevelNumber(), rules->GetQuestPowerupMultiplier()});
}
}  // namespace

// A multiplier of 0 would also make every price 0, so it counts as "no power-ups" here.
bool BingoGameplaySettings::CanUsePowerups() {
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    return rules && rules->GetQuestPowerupMultiplier() != 0;
}

bool BingoGameplaySettings::CanAddGameEventPickups() {
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    return rules && rules->CanAddGameEventPickups();
}

int BingoGameplaySettings::GetNumGameEventTokensPerCard() {
    return IsHighRollerMode() ? 0 : RemoteSettings::Settings().gp_numGameEventTokensPerCard;
}

int BingoGameplaySettings::GetPowerupCostStandard(int buyLevel) {
    return PowerupCost(RemoteSettings::Settings().pw_costStandard, buyLevel);
}

int BingoGameplaySettings::GetPowerupCostPremium(int buyLevel) {
    return PowerupCost(RemoteSettings::Settings().pw_costPremium, buyLevel);
}

float BingoGameplaySettings::GetBoostMultiplier(BoosterType type) {
    const RemoteSettingsData2& s = RemoteSettings::Settings();
    switch (type) {
        case BoosterType::TicketBonus: return s.boosts_ticketMultiplier;
        case BoosterType::TokenBonus: return s.boosts_tokenMultiplier;
        case BoosterType::BingoBonus: return s.boosts_bingoTokenMultiplier;
        // Other booster types answer 0, not a neutral 1.
        default: return 0;
    }
}
