/*
 * Checks how prizes are spread over the cells of a fishing card and what each cell then shows. The
 * fixture fills text and picture with marker values, so that a test can tell whether dealing
 * replaced them. Each test deals one table, then compares the card's list of wins with the cells
 * that hold a winDef.
 */
#include "sidegames/ScratcherGame_Fishing.h"

#include <gtest/gtest.h>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_FishingTest : public TestWorld {
protected:
    ScratcherGame_Fishing* Fishing(int cells) {
        auto* game = Card<ScratcherGame_Fishing>();
        for (int i = 0; i < cells; ++i) {
            // Six cells run from x = -250 to x = 250, centred on the card.
            auto* cellGO = Child("Fish", game->transform(), {static_cast<float>(i * 100 - 250), 0, 0});
            auto* cell = cellGO->AddComponent<ScratcherGame_FishingItem>();
            cell->loseSprite = "boot";
            cell->resultImage = AddGraphic<eng::Image>("Result", cellGO->transform());
            cell->resultImage->sprite = "authored";
            cell->winText = AddGraphic<eng::Text>("WinText", cellGO->transform());
            cell->winText->text = "authored";
            cell->winBoxGO = Child("WinBox", cellGO->transform());
            game->fishingItems.emplace_back(cell);
        }
        return game;
    }
};

TEST_F(ScratcherGame_FishingTest, SixCellsShowTheFirstSixOfEightSureWins) {
    auto* game = Fishing(6);
    game->InitFromController(Letters(8), {});
    std::vector<std::string> ids = Ids(game->GetWinDefs());
    // Sorting makes the check independent of the order in which the wins are returned; only which
    // ones were kept matters.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    for (const auto& ref : game->fishingItems) {
        ASSERT_TRUE(ref->winDef);
        EXPECT_TRUE(ref->winBoxGO->activeSelf());
        EXPECT_EQ(ref->winText->text, std::to_string(ref->winDef->winAmount));
        EXPECT_EQ(ref->resultImage->sprite, Scratcher_Game_Base::CurrencySprite(*ref->winDef));
    }
}

TEST_F(ScratcherGame_FishingTest, ChancesOfZeroGiveOnlyMisses) {
    auto* game = Fishing(6);
    game->InitFromController(Letters(8, 0), {});
    EXPECT_TRUE(game->GetWinDefs().empty());
    // With no wins there can be no jackpot either, and the loop below expects the lose picture in
    // all six cells.
    EXPECT_FALSE(game->HasWonJackpot());
    for (const auto& ref : game->fishingItems) {
        EXPECT_FALSE(ref->winBoxGO->activeSelf());
        EXPECT_EQ(ref->resultImage->sprite, "boot");
    }
}

TEST_F(ScratcherGame_FishingTest, APrizeThatIsNoCurrencyIsLoggedKeepsItsPictureAndIsStillAWin) {
    auto* game = Fishing(3);
    LootBoxItemDef hat;
    hat.id = "hat";
    hat.type = LootBoxItemType::ShopItem;
    hat.shopItemDefID = "avatar_cat";
    // Earlier messages are cleared so that the count below covers this deal alone.
    eng::Log::ClearRecent();
    game->InitFromController(Table({hat}), {});
    // The search text must match the logged message to the letter, including its single closing
    // quote.
    EXPECT_EQ(eng::Log::Count("windef isn't currency'"), 1);
    ASSERT_EQ(Ids(game->GetWinDefs()), (std::vector<std::string>{"hat"}));
    // One prize over three cells leaves two misses, which are skipped here because only the
    // winning cell must keep its authored look.
    for (const auto& ref : game->fishingItems)
        if (ref->winDef) {
            EXPECT_EQ(ref->resultImage->sprite, "authored");
            EXPECT_EQ(ref->winText->text, "authored");
            EXPECT_TRUE(ref->winBoxGO->activeSelf());
        }
}

TEST_F(ScratcherGame_FishingTest, AJackpotAmongTheWinsIsReported) {
    auto* game = Fishing(4);
    // Both items have a chance of 100, so the jackpot is sure to be among the wins and the result
    // doesn't depend on luck.
    game->InitFromController(Table({Coins("a", 5), Jackpot()}), {});
    EXPECT_TRUE(game->HasWonJackpot());
}

}  // namespace
