/*
 * Builds the prize tables and card roots that the scratch card tests share. Item helpers feed
 * Table, whose result goes to a card's deal, and Ids turns the wins back into plain strings for
 * comparison. The object helpers create children under a given parent, so a fixture can assemble
 * its card piece by piece.
 */
#pragma once
#include <string>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// Small prize tables and bare cards for the card-game tests.
namespace ScratcherTestCards {

// The default chance of 100 makes the item a sure win, which keeps tests free of luck unless they
// pass another chance.
inline LootBoxItemDef Coins(const std::string& id, int amount, float chance = 100) {
    LootBoxItemDef item;
    item.id = id;
    item.amount = amount;
    item.independentChancePercent = chance;
    item.currencyType = CurrencyType::Coins;
    return item;
}

// Only the id sets this item apart from ordinary coins.
inline LootBoxItemDef Jackpot(int amount = 1000, float chance = 100) { return Coins("jackpot", amount, chance); }

inline LootBoxTypeDef Table(std::vector<LootBoxItemDef> items) {
    LootBoxTypeDef table;
    table.inner.id = "test_table";
    table.inner.items = std::move(items);
    return table;
}

// count items with ids "a", "b", ... each worth its position + 1 coins, all at the given chance.
inline LootBoxTypeDef Letters(int count, float chance = 100) {
    std::vector<LootBoxItemDef> items;
    // Ids stay lower-case letters up to a count of 26, and Letters(3) gives a, b and c worth 1, 2
    // and 3.
    for (int i = 0; i < count; ++i) items.push_back(Coins(std::string(1, static_cast<char>('a' + i)), i + 1, chance));
    return Table(std::move(items));
}

inline eng::GameObject* Child(const std::string& name, eng::Transform* parent, eng::Vector3 at = {}) {
    auto* go = eng::GameObject::Create(name, parent);
    // The position is relative to the parent, not to the world.
    go->transform()->localPosition = at;
    return go;
}

template <class T>
T* AddGraphic(const std::string& name, eng::Transform* parent) {
    return Child(name, parent)->AddComponent<T>();
}

// A card root with a 600 x 400 face.
template <class Game>
Game* Card() {
    auto* root = eng::GameObject::Create("Card");
    auto* rect = root->AddComponent<eng::RectTransform>();
    rect->SetSizeDelta({600, 400});
    auto* game = root->AddComponent<Game>();
    game->cardCanvas = rect;
    return game;
}

inline std::vector<std::string> Ids(const std::vector<LootBoxWinDef>& wins) {
    // The order of the wins is kept, so callers that don't care about order sort the result first.
    std::vector<std::string> ids;
    for (const auto& w : wins) ids.push_back(w.itemDef.id);
    return ids;
}

}  // namespace ScratcherTestCards
