/*
 * Checks the badge that counts shop items unlocked since the last visit, from its number down to
 * its disappearance once the shop opens. The count depends on the item database and on two saved
 * play counts, so all three are set before the badge runs its first frame.
 */
#include "menus/UI_ShopNotification.h"

#include <gtest/gtest.h>

#include "economy/ShopItemDB.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/menus/ShopTestWorld.h"

namespace {

class ShopNotificationTest : public ShopTestWorld {
protected:
    UI_ShopNotification* MakeBadge() {
        auto* go = eng::GameObject::Create("Badge");
        auto* badge = go->AddComponent<UI_ShopNotification>();
        // The text sits on the inner object, so switching innerGO off hides the number while the
        // badge component itself stays active and can go on updating.
        auto* inner = eng::GameObject::Create("Inner", go->transform());
        badge->innerGO = inner;
        badge->numberText = inner->AddComponent<eng::Text>();
        return badge;
    }
};

ShopItemDef Locked(const std::string& id, int unlockAfter) {
    ShopItemDef def;
    def.uniqueIDString = id;
    def.startLocked = true;
    def.unlockAfter = unlockAfter;
    return def;
}

TEST_F(ShopNotificationTest, CountsItemsUnlockedSinceTheLastVisitUntilTheShopIsOpened) {
    // Works on a copy of the current database with just the item list replaced, so the rest of its
    // data stays usable when the shop opens later.
    ShopItemDB db = *ShopItemDB::Get();
    db.allShopItems = {Locked("at20", 20), Locked("at5", 5), Locked("at30", 30), Locked("alsoAt20", 20)};
    ShopItemDB::Provide(db);
    // The two counts mark out the window: an item is new when its unlock point lies between 10 and
    // 25 games.
    GameVars::saveState.lastViewedShopNumPlays = 10;
    GameVars::saveState.progress.numGamesPlayed = 25;
    UI_ShopNotification* badge = MakeBadge();
    RunFrames(1);
    EXPECT_EQ(UI_ShopNotification::CountNewlyUnlocked(), 2) << "20 counts twice; 5 was open before, 30 still locked";
    EXPECT_TRUE(badge->innerGO->activeSelf());
    EXPECT_EQ(badge->numberText->text, "2");

    // Opening the shop changes the scene, which would destroy the badge and leave the pointer
    // dangling for the last check.
    eng::DontDestroyOnLoad(badge->gameObject());
    OpenShop();
    EXPECT_EQ(UI_ShopNotification::CountNewlyUnlocked(), 0);
    EXPECT_FALSE(badge->innerGO->activeSelf());
}

}  // namespace
