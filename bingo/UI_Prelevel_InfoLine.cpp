/*
 * Writes one prize line: a label with its picture, and a win value with the picture of the
 * currency it is paid in. The index picks the matching entry from three parallel arrays, and the
 * mode supplies the value and the currency for tickets.
 */
#include "bingo/UI_Prelevel_InfoLine.h"

#include <string>

#include "bingo/GameModeBase.h"
#include "economy/CurrencyDB.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"

namespace {
// An absent database or currency gives an empty sprite name, so the caller needs no test.
std::string CurrencySprite(CurrencyType type) {
    const CurrencyDB* db = CurrencyDB::Get();
    const CurrencyDef* def = db ? db->GetCurrencyDef(type) : nullptr;
    return def ? def->sprite : std::string();
}
}  // namespace

void UI_Prelevel_InfoLine::InitFromController(int index) {
    const int bet = GameVars::GetBetLevelNumber();
    if (index == lastIndexInited && bet == lastBetLevelMult) return;
    GameModeBase* mode = GameModeBase::GetGameModeObject();
    const PrefabDB* prefabs = PrefabDB::Get();
    if (!mode || !prefabs || index < 0 || index > 2) return;
    // Remembered after the checks have passed. Set any earlier, a call that came before the mode
    // or the prefabs were ready would make the next one look up to date and leave the line blank.
    lastIndexInited = index;
    lastBetLevelMult = bet;
    static const char* const kLabels[] = {"Tickets", "Tokens", "Bingos"};
    // The order of all three arrays has to match the index: 0 tickets, 1 tokens, 2 bingos.
    const std::string* kinds[] = {&prefabs->ticketSprite, &prefabs->tokenSprite, &prefabs->bingoSprite};
    const CurrencyType currencies[] = {mode->GetStandardCurrencyType(), CurrencyType::Coins, CurrencyType::BingoTokens};
    if (auto* t = text1.Get()) t->text = kLabels[index];
    if (auto* t = text2.Get()) t->text = std::to_string(mode->GetWinValue(index, bet));
    if (auto* i = image1.Get()) i->sprite = *kinds[index];
    if (auto* i = image2.Get()) i->sprite = CurrencySprite(currencies[index]);
}
