/*
 * Checks how a gems card turns its wins into a pattern of gem types and fills its prize slots. The
 * fixture builds nine gems with three type objects each, plus a variable number of slots. After a
 * deal, the tests count the types on show, compare the slots with GetWinDefs, and look at which
 * wins survive when a table yields more than three.
 */
#include "sidegames/ScratcherGame_Gems.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_GemsTest : public TestWorld {
protected:
    ScratcherGame_Gems* Gems(int prizeSlots = 3) {
        auto* game = Card<ScratcherGame_Gems>();
        for (int i = 0; i < 9; ++i) {
            auto* cellGO = Child("Gem", game->transform());
            auto* cell = cellGO->AddComponent<ScratcherGame_Gems_Item>();
            for (int t = 0; t < 3; ++t) cell->typesGO.emplace_back(Child("Type", cellGO->transform()));
            game->gems.emplace_back(cell);
        }
        for (int i = 0; i < prizeSlots; ++i) {
            // Three slots sit at y = 100, 0 and -100, one below the other.
            auto* slotGO = Child("Slot", game->transform(), {200, static_cast<float>(100 - 100 * i), 0});
            auto* slot = slotGO->AddComponent<ScratcherGame_Gems_Prize>();
            slot->prizeImage = AddGraphic<eng::Image>("Prize", slotGO->transform());
            slot->amountText = AddGraphic<eng::Text>("Amount", slotGO->transform());
            game->prizes.emplace_back(slot);
        }
        return game;
    }
};

TEST_F(ScratcherGame_GemsTest, TheGemsTellHowManyPrizesTheCardHolds) {
    // The outer key is the number of wins and the inner map counts the gems of each type, always
    // nine in total. Without a win each type appears three times. With k wins, type k - 1 appears
    // five times and the other two twice, so two wins give 2 + 5 + 2.
    const std::map<int, std::map<int, int>> expected = {{0, {{0, 3}, {1, 3}, {2, 3}}},
                                                        {1, {{0, 5}, {1, 2}, {2, 2}}},
                                                        {2, {{1, 5}, {2, 2}, {0, 2}}},
                                                        {3, {{2, 5}, {0, 2}, {1, 2}}}};
    for (const auto& [k, counts] : expected) {
        auto* game = Gems();
        game->InitFromController(Letters(k), {});
        std::map<int, int> shown;
        for (const auto& cell : game->gems) {
            // A type not seen before starts at zero in the map, and a type that never shows has no
            // entry, which would fail the comparison with the expected map.
            ++shown[cell->shownType];
            int active = 0;
            for (const auto& t : cell->typesGO) active += t->activeSelf() ? 1 : 0;
            EXPECT_EQ(active, 1);
        }
        EXPECT_EQ(shown, counts) << k << " wins";
        // Slots fill from the front: with two wins, slots 0 and 1 show a picture and slot 2 is
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(game->prizes[i]->prizeImage->gameObject()->activeSelf(), i < k);
        EXPECT_EQ(game->winDefPositions.size(), static_cast<size_t>(k));
    }
}

TEST_F(ScratcherGame_GemsTest, APrizeSlotShowsTheCurrencyPictureOfAnyPrize) {
    auto* game = Gems();
    LootBoxItemDef chest;
    chest.id = "chest";
    chest.type = LootBoxItemType::InventoryItem;
    chest.inventoryItemDefID = "chest_small";
    chest.amount = 1;
    // The item is no currency, yet its currencyType still decides the picture in the slot.
    chest.currencyType = CurrencyType::BingoTokens;
    game->InitFromController(Table({chest}), {});
    ASSERT_EQ(game->GetWinDefs().size(), 1u);
    EXPECT_EQ(game->prizes[0]->prizeImage->sprite, Scratcher_Game_Base::CurrencySprite(game->GetWinDefs()[0]));
    EXPECT_FALSE(game->prizes[0]->prizeImage->sprite.empty());
    EXPECT_EQ(game->prizes[0]->amountText->text, "1");
}

TEST_F(ScratcherGame_GemsTest, FiveWinsKeepTheLastThreeInTableOrderInSlotsZeroToTwo) {
    auto* game = Gems();
    game->InitFromController(Letters(5), {});
    EXPECT_EQ(Ids(game->GetWinDefs()), (std::vector<std::string>{"c", "d", "e"}));
    // Letters makes "c" worth 3 coins, "d" 4 and "e" 5, so slot i must read 3 + i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->prizes[i]->amountText->text, std::to_string(3 + i));
}

TEST_F(ScratcherGame_GemsTest, FewerThanThreePrizeSlotsAreRefused) {
    EXPECT_FALSE(Gems(3)->Problem());
    EXPECT_TRUE(Gems(2)->Problem());
}

}  // namespace
