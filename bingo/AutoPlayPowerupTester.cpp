/*
 * Tallies a long run of random power-up draws from two tables and turns the counts into
 * percentages and odds. Test clears the draw cache, puts both lists at zero, counts one draw from
 * each table per round and then has CalcPercents work out the shares, so the figures describe a
 * whole run.
 */
#include "bingo/AutoPlayPowerupTester.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/PowerupSys.h"

std::string PowerupTestItem::ToString() const {
    char percentText[32];
    // The width of five counts the point, so 7.5 prints as "07.50" and 100 as "100.00".
    std::snprintf(percentText, sizeof percentText, "%05.2f", static_cast<double>(percent));
    // Two decimals; a value below 1 has no digit before the point (".50").
    char oneInText[32];
    std::snprintf(oneInText, sizeof oneInText, "%.2f", static_cast<double>(oneIn));
    std::string oneInShown = oneInText;
    // 0.5 becomes ".50", while 0.999 has already rounded to "1.00" and stays as it is.
    if (std::isfinite(oneIn) && std::fabs(oneIn) < 1 && oneInShown.rfind("0.", 0) == 0) oneInShown.erase(0, 1);
    return KXEnumToString(type) + " : " + std::to_string(amount) + "  " + percentText + "%  1 in " + oneInShown +
           " chance";
}

void AutoPlayPowerupTester::InitList(std::vector<PowerupTestItem>& list) {
    list.clear();
    for (PowerupType type :
         {PowerupType::SingleDaub, PowerupType::DoubleDaub, PowerupType::InstantBingo, PowerupType::DoubleInstantBingo,
          PowerupType::ExtraTokens, PowerupType::ExtraTickets, PowerupType::ExtraBalls})
        list.emplace_back(type);
}

void AutoPlayPowerupTester::AddItem(std::vector<PowerupTestItem>& list, PowerupType type) {
    for (PowerupTestItem& item : list)
        if (item.type == type) {
            ++item.amount;
            return;
        }
}

void AutoPlayPowerupTester::CalcPercents(std::vector<PowerupTestItem>& list) const {
    for (PowerupTestItem& item : list) {
        item.percent = 100.0f / static_cast<float>(numPicks) * static_cast<float>(item.amount);
        // 250 of 10000 draws give 2.5% and 1 in 40; a type with no draws divides by zero and gets
        // infinity.
        item.oneIn = 100.0f / item.percent;
    }
    // Stable, so equal counts keep InitList's order.
    std::stable_sort(list.begin(), list.end(),
                     [](const PowerupTestItem& a, const PowerupTestItem& b) { return a.amount > b.amount; });
}

void AutoPlayPowerupTester::Test() {
    PowerupSys::ClearRandPowerupCache();
    InitList(StandardPicks);
    InitList(PremiumPicks);
    for (int i = 0; i < numPicks; ++i) {
        AddItem(StandardPicks, PowerupSys::GetRandomPowerup(0));
        AddItem(PremiumPicks, PowerupSys::GetRandomPowerup(1));
    }
    CalcPercents(StandardPicks);
    CalcPercents(PremiumPicks);
}
