/*
 * Keeps a running list of prizes in which Add sums the amounts of equal keys and puts a new key at
 * the end.
 */
#pragma once
#include <vector>

#include "economy/LootBoxItemAwardResult.h"

// The prizes of a visit, merged by key.
struct LootBoxItemRewardCollection {
    std::vector<LootBoxItemAwardResult> items;

    void Add(const LootBoxItemAwardResult& result) {
        for (auto& item : items) {
            if (item.type == result.type) {
                item.amount += result.amount;
                return;
            }
        }
        items.push_back(result);
    }
};
