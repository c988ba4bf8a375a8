/*
 * Checks what a consumable's panel shows and starts: its title and info text, the time until it
 * expires and its open button. A test plants one item instance in the inventory cache and has the
 * open screen build a panel for it, so no grant on the backend is needed.
 */
#include "economy/Inventory_Consumable.h"

#include <gtest/gtest.h>

#include "economy/CatalogSys.h"
#include "economy/InventorySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/economy/InventoryTestWorld.h"

namespace {

namespace sb = svc::backend;

class Inventory_ConsumableTest : public InventoryTestWorld {
protected:
    // Needs an open inventory screen. The cache is filled before the panel is added, because the
    // panel receives only ids, and its instance id must match the cached one. The items built
    // before are removed, so a pointer from an earlier call must not be used after this one.
    Inventory_Consumable* Panel(const std::string& itemID, std::optional<sb::UtcTime> expiry = std::nullopt) {
        sb::ItemInstance instance;
        instance.ItemId = itemID;
        instance.ItemInstanceId = "inst-1";
        instance.ItemClass = "consumable";
        instance.RemainingUses = 1;
        instance.Expiration = expiry;
        InventorySys::CacheInventoryResult({instance});
        Screen()->RemoveItems();
        Screen()->AddConsumable(itemID, "inst-1");
        RunFrames(2);
        auto panels = Panels<Inventory_Consumable>();
        return panels.empty() ? nullptr : panels.front();
    }
};

TEST_F(Inventory_ConsumableTest, TheCatalogsTextsReplaceTheDefinitionsWhenTaggedOverwriteDisplay) {
    ASSERT_NE(Open(2), nullptr);
    auto* plain = Panel("chest_medium");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->titleText->text, "Medium Chest");
    for (auto& item : CatalogSys::catalogItems)
        if (item.ItemId == "chest_medium") {
            // The tag is what switches the texts over; the new name and description are put on the
            // same catalog item that the second panel reads.
            item.Tags.push_back("overwrite_display");
            item.DisplayName = "Summer Chest";
            item.Description = "Only this month";
        }
    auto* tagged = Panel("chest_medium");
    EXPECT_EQ(tagged->titleText->text, "Summer Chest");
    EXPECT_EQ(tagged->infoText->text, "Only this month");
    EXPECT_FALSE(tagged->expiresGO->activeSelf()) << "no expiry";
}

TEST_F(Inventory_ConsumableTest, AnExpiryReadsDaysHoursMinutesSecondsAndOneOutOfRangeShowsNothing) {
    ASSERT_NE(Open(2), nullptr);
    const int64_t now = KXUtils::ToEpoch(GameVars::GetServerDateTimeNow());
    // One day, 2 hours, 3 minutes and 4.5 seconds, in milliseconds: 93784500. The check reads only
    // the first nine characters, 01:02:03:, because the clock moves on while frames run, and the
    // 4.5 seconds keep the minutes from changing meanwhile.
    const int64_t ahead = ((24 + 2) * 3600 + 3 * 60 + 4) * 1000 + 500;
    auto* panel = Panel("chest_small", sb::UtcTime{now + ahead});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->expiresGO->activeSelf());
    EXPECT_EQ(panel->expiresText->text.substr(0, 9), "01:02:03:");
    eng::Log::ClearRecent();
    auto* bad = Panel("chest_small", sb::UtcTime{INT64_MIN});
    RunFrames(3);
    EXPECT_FALSE(bad->expiresGO->activeSelf());
    // Several frames have run with the bad value, so a count of 1 shows that the message is not
    // repeated on every frame.
    EXPECT_EQ(eng::Log::Count("out of range"), 1);
}

TEST_F(Inventory_ConsumableTest, OpenNamesTheItemAndStartsItsOpenLink) {
    ASSERT_NE(Open(2), nullptr);
    auto* panel = Panel("chest_small");
    panel->OpenPressed();
    // The id is left in shared state, since the scene opened next is started by its name alone.
    EXPECT_EQ(ScreenTransfer::inventoryItemIDToPerformActionOn, "chest_small");
    EXPECT_TRUE(RunUntil([] { return GlobalUIController::screenName == SystemConsts::scene_open_consumable; }));
}

}  // namespace
