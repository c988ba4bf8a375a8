/*
 * Spends the stamp currency on random stamps, shows how many of each rarity are saved against the
 * tuning targets, and pays out the prize once all targets are met. InitFromController comes first:
 * it keeps the owning screen and wires the buttons. An add changes the save at once, and a
 * coroutine then counts the shown numbers up from a copy taken before the add. A claim resets the
 * saved counters in the award's callback, so they stay as they are until the award reports back.
 */
#include "progression/Inventory_StampAwardCollection.h"

#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "economy/UI_Inventory.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "progression/StampsDB.h"
#include "progression/StampsSys.h"

namespace {
void Show(eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}
// A rarity beyond the end of the tuning list has target 0, which any count of 0 or more meets, so
// it never holds up a claim.
int Target(int i) {
    const auto& nums = RemoteSettings::Settings().stampCollectionDef.typeNums;
    return i < static_cast<int>(nums.size()) ? nums[static_cast<size_t>(i)] : 0;
}
// A save whose list is shorter than the number of rarities reads as 0 there; the list itself is
// not grown.
int Saved(const SaveState_StampAwardCollection& data, int i) {
    return i < static_cast<int>(data.typeNums.size()) ? data.typeNums[static_cast<size_t>(i)] : 0;
}
}  // namespace

// The press handler holds a Ref and looks the panel up at each press, so a press that comes after
// the panel is gone does nothing.
void Inventory_StampAwardCollection::Bind(eng::Ref<Buttoner>& button,
                                          void (Inventory_StampAwardCollection::*action)()) {
    eng::Ref<Inventory_StampAwardCollection> self(this);
    if (auto* b = button.Get())
        b->AddButton([self, action] {
            if (auto* s = self.Get()) (s->*action)();
        });
}

void Inventory_StampAwardCollection::InitFromController(UI_Inventory* controller_) {
    controller = controller_;
    Bind(buttonAddStamps, &Inventory_StampAwardCollection::AddStampsPressed);
    Bind(buttonClaim, &Inventory_StampAwardCollection::ClaimPressed);
    Bind(buttonViewCollection, &Inventory_StampAwardCollection::ViewCollectionPressed);
    const StampsDB* db = StampsDB::Get();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string title = db && i < db->rarityTitleList.size() ? db->rarityTitleList[i] : std::string();
        if (auto* item = items[i].Get()) item->InitFromController(title, Target(static_cast<int>(i)));
    }
    UpdateNumbers();
    if (auto* image = imagePrize.Get())
        if (const InventoryItemDef* prize = PrizeDef()) {
            image->sprite = prize->sprite;
            image->label = prize->GetDisplayName();
        }
    UpdateButtons();
}

SaveState_StampAwardCollection& Inventory_StampAwardCollection::Data() {
    return GameVars::saveState.stampAwardCollection;
}

void Inventory_StampAwardCollection::UpdateNumbers() {
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].Get()) item->UpdateFromController(Saved(Data(), static_cast<int>(i)));
}

// Both buttons are hidden first and at most one comes back. The claim goes before the add because
// claiming sets the counters to 0: stamps added on top of met targets would be wiped with them,
// while unspent currency stays in the balance.
void Inventory_StampAwardCollection::UpdateButtons() {
    Show(buttonAddStamps, false);
    Show(buttonClaim, false);
    if (IsClaimAvailable()) {
        Show(buttonClaim, true);
        return;
    }
    const int balance = CurrencySys::GetCurrency(CurrencyType::StampCollection);
    if (balance > 0) {
        if (auto* t = textAddStamps.Get()) t->text = "Add " + std::to_string(balance) + " stamps";
        Show(buttonAddStamps, true);
    }
}

const InventoryItemDef* Inventory_StampAwardCollection::PrizeDef() {
    const std::string& id = RemoteSettings::Settings().stampCollectionDef.prize;
    const InventoryItemDB* db = InventoryItemDB::Get();
    const InventoryItemDef* def = db ? db->GetItemByUniqueID(id) : nullptr;
    if (!def) eng::Log::Error("Stamp collection: the prize '" + id + "' names no inventory item; no claim is offered");
    return def;
}

// With targets 5 and 3, saved counts of 5 and 2 fail at the second rarity. PrizeDef is asked last,
// so a bad prize id is logged from here only once the counts are reached.
bool Inventory_StampAwardCollection::IsClaimAvailable() {
    for (int i = 0; i < SaveState_StampAwardCollection::kNumRarities; ++i)
        if (Saved(Data(), i) < Target(i)) return false;
    return PrizeDef() != nullptr;
}

void Inventory_StampAwardCollection::AddStampsPressed() {
    // A second add during the count-up would replace the copy that CountUpCR is still stepping
    // through.
    if (counting_) return;
    Show(buttonAddStamps, false);
    // Must be copied before the loop below, since the count-up starts from these older numbers.
    dataBeforeAddStamps = Data();
    const StampsDB* db = StampsDB::Get();
    // Read once, because each pass takes one off the balance. Comparing k with the live balance
    // would stop halfway: 10 stamps would end after 5.
    const int n = CurrencySys::GetCurrency(CurrencyType::StampCollection);
    // Without a stamp database the loop doesn't run, so no currency is spent.
    for (int k = 0; db && k < n; ++k) {
        CurrencySys::AddCurrency(CurrencyType::StampCollection, -1);
        const auto [rarity, index] = db->GetRandomStamp();
        StampsDB::AddStampToSaveState(rarity, index);
        StampsSys::AddStampToStampChallenge(rarity, 1);
        ++GameVars::saveState.stamps.numStamps;
    }
    // The value the stamp book last worked out: the stamps just added count at the next book.
    GameVars::PostSingleStat(SystemConsts::playfabstat_stamp_collection_value,
                             GameVars::saveState.progress.stampCollectionValue);
    GameVars::LocalSave();
    StartCoroutine(CountUpCR());
}

// Steps one rarity after another, one number every 0.025 seconds. From 4 to a saved 6 the item
// shows 5, then 6.
eng::Routine Inventory_StampAwardCollection::CountUpCR() {
    counting_ = true;
    for (int i = 0; i < SaveState_StampAwardCollection::kNumRarities; ++i) {
        if (dataBeforeAddStamps.typeNums.size() <= static_cast<size_t>(i))
            dataBeforeAddStamps.typeNums.resize(i + 1, 0);
        // This reference lives across the waits, so the vector must not be replaced or resized
        // during them. The resize above comes before it is taken, and counting_ keeps
        // AddStampsPressed away.
        int& shown = dataBeforeAddStamps.typeNums[static_cast<size_t>(i)];
        bool done = false;
        while (!done) {
            ++shown;
            const int saved = Saved(Data(), i);
            // The step comes before the test, so a rarity that gained nothing goes from 4 to 5 and
            // is set back to 4 before it is shown. It still costs one wait.
            if (shown >= saved) {
                shown = saved;
                done = true;
            }
            if (i < static_cast<int>(items.size()))
                if (auto* item = items[static_cast<size_t>(i)].Get()) item->UpdateFromController(shown);
            co_await eng::WaitForSeconds(0.025f);
        }
    }
    UpdateButtons();
    UpdateNumbers();
    counting_ = false;
}

void Inventory_StampAwardCollection::ClaimPressed() {
    if (!IsClaimAvailable()) return;
    const InventoryItemDef* prize = PrizeDef();
    // Hidden before the award starts, so the claim can't be pressed again while the award is under
    // way.
    Show(buttonClaim, false);
    UI_Inventory* screen = controller.Get();
    if (UI_GenericSetup* ui = screen ? screen->genericUI.Get() : nullptr) ui->ShowSpinner(true);
    eng::Ref<Inventory_StampAwardCollection> self(this);
    InventorySys::AwardInventoryItem(*prize, true, [self] {
        // Paid: the counters go back to 0 and are saved now, so leaving before the popup closes
        // (or the game ending there) can't leave the claim open to be paid again.
        for (int& n : Data().typeNums) n = 0;
        GameVars::LocalSave();
        // The reset above needs only the static save data and happens even if the panel is gone;
        // what follows needs the panel.
        auto* s = self.Get();
        if (!s) return;
        UI_Inventory* owner = s->controller.Get();
        UI_GenericSetup* ui = owner ? owner->genericUI.Get() : nullptr;
        // With no screen to show the storyline on, its callback would never refresh the panel, so
        // that is done here.
        if (!ui) {
            s->UpdateButtons();
            s->UpdateNumbers();
            return;
        }
        ui->ShowSpinner(false);
        ui->ShowStoryline(
            s->claimStorylineNode,
            [self] {
                if (auto* p = self.Get()) {
                    p->UpdateButtons();
                    p->UpdateNumbers();
                }
            },
            "");
    });
}

void Inventory_StampAwardCollection::ViewCollectionPressed() {
    ScreenTransfer::Clear();
    GlobalUIController::StartScreen(SystemConsts::scene_view_stamps, true);
}
