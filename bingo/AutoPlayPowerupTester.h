#pragma once
#include <string>
#include <vector>

#include "economy/PowerupType.h"
#include "platform/io/Json.h"

// How often one power-up type came out of a table's draws.
struct PowerupTestItem {
    PowerupType type = PowerupType::SingleDaub;
    int amount = 0;
    float percent = 0;
    float oneIn = 0;
    RECORD(PowerupTestItem, type, amount, percent, oneIn)

    PowerupTestItem() = default;
    explicit PowerupTestItem(PowerupType t) : type(t) {}
    // "{name} : {amount}  {percent, two digits before the point}%  1 in {oneIn} chance"
    std::string ToString() const;
};

// The power-up odds tester: draws many times from the standard and the premium tables and lists
// how often each type came, most frequent first.
struct AutoPlayPowerupTester {
    int numPicks = 10000;
    std::vector<PowerupTestItem> StandardPicks;
    std::vector<PowerupTestItem> PremiumPicks;
    RECORD(AutoPlayPowerupTester, numPicks, StandardPicks, PremiumPicks)

    void Test();
    // One item per drawable type, in the tables' order, all at 0.
    static void InitList(std::vector<PowerupTestItem>& list);
    // A type not in the list counts nowhere.
    static void AddItem(std::vector<PowerupTestItem>& list, PowerupType type);
    void CalcPercents(std::vector<PowerupTestItem>& list) const;
};
