/*
 * Holds what one shop item is, how it is paid for and when it unlocks, for ShopItemDB to keep and
 * ShopItemSys to read.
 */
#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "economy/ShopItemQuality.h"
#include "economy/ShopItemType.h"
#include "platform/io/Json.h"

// A cosmetic shop item. Sounds, templates and textures are referenced by their asset names.
struct ShopItemDef {
    // The save state refers to items by this id, so changing it cuts players off from items they
    // own or have selected.
    std::string uniqueIDString;
    ShopItemType type = ShopItemType::Dauber;
    ShopItemQuality quality = ShopItemQuality::Standard;
    CurrencyType currency = CurrencyType::Coins;
    bool isRealMoney = false;
    // For a real-money item, the id by which ShopItemSys looks for it in the downloaded inventory.
    std::string realMoneyID;
    std::string displayName;
    int price = 0;
    bool startLocked = false;
    // Number of games played at which the item opens; it counts only when startLocked is set.
    int unlockAfter = 0;
    bool dauberUseFullCard = false;
    std::string dauberSound;
    std::string threeDeePrefab;
    std::string texture2D;
    std::string bingoPopupAnimation;
    RECORD(ShopItemDef, uniqueIDString, type, quality, currency, isRealMoney, realMoneyID, displayName, price,
           startLocked, unlockAfter, dauberUseFullCard, dauberSound, threeDeePrefab, texture2D, bingoPopupAnimation)

    const std::string& GetUniqueID() const { return uniqueIDString; }
    bool IsRealMoney() const { return isRealMoney; }
    const std::string& GetPlayfabID() const { return realMoneyID; }
    bool IsDauber() const { return type == ShopItemType::Dauber; }
    bool UsesBingoPopup() const { return type == ShopItemType::BingoAnimation; }
    bool Uses3DObject() const { return true; }
    bool ODIN_UseTexture() const { return false; }
    // In ascending order the -1 puts items that don't start locked before one with unlockAfter 0.
    int GetUnlockAfterForSort() const { return startLocked ? unlockAfter : -1; }
    void SetTypes(ShopItemType t, ShopItemQuality q, CurrencyType c) {
        type = t;
        quality = q;
        currency = c;
    }
    std::string ToString() const;
};
