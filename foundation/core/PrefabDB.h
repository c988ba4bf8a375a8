/*
 * Keeps the names of shared interface pieces in one table, so that a screen refers to a piece by
 * field and not by a spelled-out name. The fields are plain strings and hold no loaded object. A
 * caller reads a field and passes its text to Resolve, which asks the engine's prefab registry at
 * that moment, so a name that isn't registered shows up only when it is resolved. Resolve is
 * static and reads no field, so it takes a template name from elsewhere just as well.
 */
#pragma once
#include <string>

#include "foundation/core/DBBase.h"
#include "platform/engine/Scene.h"

// The shared object templates that screens instantiate, by template name (resolved through the
// engine's prefab registry). The two button sounds name sound definitions; the last four fields
// name a texture and three pictures.
class PrefabDB : public DBBase<PrefabDB> {
public:
    // A separate literal: renaming the class doesn't change this text along with it.
    static constexpr const char* kTypeName = "PrefabDB";

    // None of the fields has an initialiser, so one that nothing has filled reads as empty text,
    // and Resolve would pass that empty name on to the registry.
    std::string uiLoader;
    std::string logPanel;
    std::string internetTestPanel;
    std::string genericPopupContainer;
    std::string genericTopBar;
    std::string genericBottomBar;
    std::string genericBackground;
    std::string genericPopupBackground;
    std::string genericSpinnerPopup;
    std::string genericAreYouSurePopup;
    std::string genericTextInputPopup;
    std::string permissionPopup;
    std::string genericInfoPopup;
    std::string genericIngameNotificationPopup;
    // The sound names have the same type as the template names, so the compiler accepts them in
    // Resolve too, although that looks only in the prefab registry.
    std::string genericButtonSound;
    std::string genericTabButtonSound;
    std::string genericButtonHighlightedOverlay;
    std::string genericNewGameFeatureOverlay;
    std::string standardButtonInfoOverlay;
    std::string standardButtonTextOverlay;
    std::string loadingOverlay;
    std::string currencyChangeButtonPopup;
    std::string creatureUIItem;
    std::string patternUIItem;
    std::string stampUIItem;
    std::string stampUIItemHorizGroup;
    std::string stampUItitleSpacer;
    std::string titlePrefab;
    std::string horizGroupPrefab;
    std::string shopItemPrefab;
    std::string inventoryFacebookChat;
    std::string inventoryLatestVersion;
    std::string inventoryFacebookLike;
    std::string inventoryBoostItemPrefab;
    std::string inventoryRateMePrefab;
    std::string inventoryPictureAlbumPrefab;
    std::string inventoryConsumablePrefab;
    std::string inventoryScratchcardPrefab;
    std::string inventoryConsumableNotAvailablePrefab;
    std::string inventoryNextSpecialEventPrefab;
    std::string inventoryStampAwardCollectionPrefab;
    std::string inventoryChallengePrefab;
    std::string inventoryGameEventPrefab;
    std::string inventoryDailyBonusPrefab;
    std::string purchaseItem_Generic_Prefab;
    // Four separate fields and not an array: code that picks one by number has to map 3 to 6 onto
    // them itself.
    std::string purchaseItem_Offers_Multi3;
    std::string purchaseItem_Offers_Multi4;
    std::string purchaseItem_Offers_Multi5;
    std::string purchaseItem_Offers_Multi6;
    std::string purchaseItem_fullscreenOverlay;
    std::string purchasing_purchasedPopup;
    std::string purchasing_purchaseFailedPopup;
    std::string powerupItemPrefab;
    std::string consumableAwardCardHolder;
    std::string consumableAwardCard;
    std::string leaderboardVIPItemPrefab;
    std::string leaderboardItemPrefab;
    std::string leaderboardSpacerPrefab;
    std::string friendItemPrefab;
    std::string friendMessageItemPrefab;
    std::string friendBuyPresentItemPrefab;
    // From here on the names don't stand for templates, so they are not meant for Resolve.
    std::string defaultLogInTexture;
    std::string ticketSprite;
    std::string tokenSprite;
    std::string bingoSprite;

    // Lists each field above once, in the order of declaration. The list is kept by hand: a new
    // field has to be added here as well as declared, since RECORD knows only the names it is
    // given, and a renamed or removed one has to be changed in both places.
    RECORD(PrefabDB, uiLoader, logPanel, internetTestPanel, genericPopupContainer, genericTopBar, genericBottomBar,
           genericBackground, genericPopupBackground, genericSpinnerPopup, genericAreYouSurePopup,
           genericTextInputPopup, permissionPopup, genericInfoPopup, genericIngameNotificationPopup, genericButtonSound,
           genericTabButtonSound, genericButtonHighlightedOverlay, genericNewGameFeatureOverlay,
           standardButtonInfoOverlay, standardButtonTextOverlay, loadingOverlay, currencyChangeButtonPopup,
           creatureUIItem, patternUIItem, stampUIItem, stampUIItemHorizGroup, stampUItitleSpacer, titlePrefab,
           horizGroupPrefab, shopItemPrefab, inventoryFacebookChat, inventoryLatestVersion, inventoryFacebookLike,
           inventoryBoostItemPrefab, inventoryRateMePrefab, inventoryPictureAlbumPrefab, inventoryConsumablePrefab,
           inventoryScratchcardPrefab, inventoryConsumableNotAvailablePrefab, inventoryNextSpecialEventPrefab,
           inventoryStampAwardCollectionPrefab, inventoryChallengePrefab, inventoryGameEventPrefab,
           inventoryDailyBonusPrefab, purchaseItem_Generic_Prefab, purchaseItem_Offers_Multi3,
           purchaseItem_Offers_Multi4, purchaseItem_Offers_Multi5, purchaseItem_Offers_Multi6,
           purchaseItem_fullscreenOverlay, purchasing_purchasedPopup, purchasing_purchaseFailedPopup, powerupItemPrefab,
           consumableAwardCardHolder, consumableAwardCard, leaderboardVIPItemPrefab, leaderboardItemPrefab,
           leaderboardSpacerPrefab, friendItemPrefab, friendMessageItemPrefab, friendBuyPresentItemPrefab,
           defaultLogInTexture, ticketSprite, tokenSprite, bingoSprite)

    // The template a field names, from the prefab registry (empty, with one log line, when it
    // isn't registered).
    static eng::Prefab Resolve(const std::string& templateName) { return eng::PrefabRegistry::Get(templateName); }
};
