/*
 * Builds a one-line text for a shop item from its type, quality, price, unlock count, name and id.
 */
#include "economy/ShopItemDef.h"

namespace {
const char* TypeName(ShopItemType type) {
    switch (type) {
        case ShopItemType::Dauber: return "Dauber";
        case ShopItemType::Avatar: return "Avatar";
        case ShopItemType::BingoAnimation: return "BingoAnimation";
        case ShopItemType::Hat: return "Hat";
    }
    return "?";
}
const char* QualityName(ShopItemQuality quality) {
    return quality == ShopItemQuality::Premium ? "Premium" : "Standard";
}
}  // namespace

std::string ShopItemDef::ToString() const {
    // A standard hat with price 50 and unlockAfter 3 begins "Hat : Standard : 50 :  [U: 3]"; a
    // leading "[U] " marks an item that doesn't start locked.
    std::string text = std::string(TypeName(type)) + " : " + QualityName(quality) + " : " + std::to_string(price) +
                       " :  [U: " + std::to_string(unlockAfter) + "]  " + displayName + " (" + uniqueIDString + ")";
    return startLocked ? text : "[U] " + text;
}
