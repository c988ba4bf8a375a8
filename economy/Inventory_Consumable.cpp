/*
 * Shows an inventory entry with its title, multiplier, 3D picture and time to expiry, and opens
 * the screen named by its definition. InitFromController sets the item and instance ids; Update
 * then reads the definition and the cached backend instance afresh, so a replaced cache is picked
 * up without another call. Opening passes the item id to the next screen through ScreenTransfer. A
 * second, smaller class handles items that this version of the game cannot offer.
 */
#include "economy/Inventory_Consumable.h"

#include <algorithm>
#include <string>

#include "economy/CatalogSys.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "economy/UI_Inventory.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"

namespace {
constexpr const char* kOverwriteDisplayTag = "overwrite_display";

const InventoryItemDef* DefOf(const std::string& id) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    return db ? db->GetItemByUniqueID(id) : nullptr;
}
}  // namespace

void Inventory_Consumable::Awake() {
    // Hidden until Update has produced a picture.
    if (auto* image = rawImage.Get()) image->SetEnabled(false);
}

void Inventory_Consumable::InitFromController(UI_Inventory* controller_, int index_, const std::string& itemID,
                                              const std::string& instanceID) {
    controller = controller_;
    index = index_;
    consumableID = itemID;
    playfabInstanceID = instanceID;
    eng::Ref<Inventory_Consumable> self(this);
    if (auto* b = buttonerOpen.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OpenPressed();
        };
    // Starting from 0 and increasing once sets both the number and its label to x1, also when the
    // entry is initialised again.
    multiplierAmt = 0;
    IncreaseMultiplier();
    const InventoryItemDef* def = DefOf(itemID);
    const ConsumableItemDef* consumable = def ? def->consumableAsset.Get() : nullptr;
    std::string title = consumable ? consumable->ui_Title : "";
    std::string info = consumable ? consumable->ui_description : "";
    // Catalog texts replace the local ones only for items carrying the overwrite tag, so the
    // backend can rename an item even if it has no local definition.
    if (const auto* item = CatalogSys::GetCatalogItem(itemID))
        if (std::find(item->Tags.begin(), item->Tags.end(), kOverwriteDisplayTag) != item->Tags.end()) {
            title = item->DisplayName;
            info = item->Description;
        }
    if (auto* t = titleText.Get()) t->text = title;
    if (auto* t = infoText.Get()) t->text = info;
    SetExpiresActive(false);
}

// Number and label change together: a third unit turns x2 into x3.
void Inventory_Consumable::IncreaseMultiplier() {
    ++multiplierAmt;
    if (auto* t = multiplierText.Get()) t->text = "x" + std::to_string(multiplierAmt);
}

void Inventory_Consumable::Update() {
    // The id is empty until InitFromController has run.
    if (consumableID.empty()) return;
    // Comes before the prefab checks, so an item without a 3D model still shows its expiry.
    UpdateExpiry();
    const InventoryItemDef* def = DefOf(consumableID);
    if (!def || def->threeDeePrefab.empty()) return;
    const eng::Prefab prefab = PrefabDB::Resolve(def->threeDeePrefab);
    UI_Inventory* screen = controller.Get();
    if (prefab && UpdateGenerated3DPrefab(index, prefab, rawImage.Get(), screen ? screen->transform() : nullptr))
        if (auto* image = rawImage.Get()) image->SetEnabled(true);
}

void Inventory_Consumable::UpdateExpiry() {
    // Looked up on each call and not kept, because a new inventory download invalidates pointers
    // into the cache.
    const svc::backend::ItemInstance* instance =
        InventorySys::GetPlayfabItemFromInventoryCacheItemInstanceID(playfabInstanceID);
    bool hasExpiry = instance && instance->Expiration.has_value();
    if (hasExpiry && !KXUtils::IsEpochInRange(instance->Expiration->unixMs)) {
        // Backend data: a moment outside the calendar shows no expiry at all.
        if (!expiryProblemLogged_)
            eng::Log::Warning("Inventory_Consumable: expiry of " + playfabInstanceID + " is out of range");
        // Update comes here every frame, so the flag limits the warning to one per component.
        expiryProblemLogged_ = true;
        hasExpiry = false;
    }
    SetExpiresActive(hasExpiry);
    if (!hasExpiry) return;
    // Rebuilt from its ticks with the kind set to UTC, for the subtraction from server time below.
    const eng::DateTime expiry(KXUtils::FromEpoch(instance->Expiration->unixMs).Ticks(), eng::DateTimeKind::Utc);
    // Measured against server time, so changing the device clock is not what moves the countdown.
    const eng::TimeSpan remaining = expiry - GameVars::GetServerDateTimeNow();
    // The text is formatted again only when the seconds value differs from the last one shown.
    if (remaining.Seconds() == lastTimeSeconds) return;
    lastTimeSeconds = remaining.Seconds();
    // Once the moment has passed, the last text stays rather than a negative time.
    if (remaining.Ticks() >= 0)
        if (auto* t = expiresText.Get()) t->text = KXUtils::TimeSpan_ToString_DHMS(remaining);
}

void Inventory_Consumable::SetExpiresActive(bool active) {
    // Compares first so that the per-frame call does not switch an object already in the right
    // state.
    if (auto* go = expiresGO.Get(); go && go->activeSelf() != active) go->SetActive(active);
}

void Inventory_Consumable::OpenPressed() {
    const InventoryItemDef* def = DefOf(consumableID);
    const ConsumableItemDef* consumable = def ? def->consumableAsset.Get() : nullptr;
    if (!consumable || consumable->ui_open_link.empty()) {
        eng::Log::Warning("Inventory_Consumable: " + consumableID + " names no screen to open it");
        return;
    }
    // Stored before the screen starts, so the id is already there when that screen looks for it.
    ScreenTransfer::inventoryItemIDToPerformActionOn = consumableID;
    GlobalUIController::StartScreen(consumable->ui_open_link, true);
}

void Inventory_ConsumableNotAvailable::InitFromController(const std::string& itemID_) {
    itemID = itemID_;
    // The handler captures nothing, so unlike the one above it needs no reference to its
    // component.
    if (auto* b = buttonerOpen.Get())
        b->clickedCallback = [] { GameVars::NewVersionPressed(false, "item_not_available"); };
}
