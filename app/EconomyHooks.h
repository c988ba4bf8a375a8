#pragma once

// Connects what the generic UI reads of the economy (balances, currency pictures, waiting-item
// badges) to the economy's systems.
class EconomyHooks {
public:
    static void Install();
};
