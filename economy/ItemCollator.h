#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/StandardButtonType.h"

// The badge counts of things waiting for the player, recomputed on every request.
class ItemCollator {
public:
    // Stand-ins for the counts that other subsystems own (game events, the ingot quest, the
    // store's offers); an absent one asks the owning system itself.
    struct Sources {
        std::function<int()> gameEvents;       // 1 while the current event waits to be looked at
        std::function<bool()> ingotWaitOver;   // the ingot quest's wait is over
        std::function<bool()> dailyOffer;      // the daily offer is available
        std::function<bool()> realMoneyOffer;  // the first-time or the special offer runs
    };
    static Sources sources;

    static int Test(const std::string& categoryName);
    static int Test(StandardButtonType type);
    static std::vector<std::string> GetStringList();

    static int TestInventoryItemsCache();
    static int TestGameEvents();
    static int TestBoosts();
    static int TestUnlocks();
    static int TestConsumablesLocal();
    static int TestStamps();
    static int TestChallenges();
    static int TestPatterns();
    static int TestOffers();
    static int TestShop();
    static int TestRealMoneyOffers();
    static int GetNumNewCreaturesFood() { return 0; }
};
