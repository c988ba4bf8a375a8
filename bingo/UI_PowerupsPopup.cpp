/*
 * Runs the power-up popup: it builds the slots, keeps the buy level and purchase lock they share,
 * and starts the game with what was drawn. A slot reads the level for its price, holds the lock
 * during its server request and raises the level once paid. Continue starts the game at once when
 * nothing is going on, and otherwise waits in a coroutine until IsBusy turns false.
 */
#include "bingo/UI_PowerupsPopup.h"

#include "backend/SystemConsts.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/UI_PreLevelAndPowerups.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"

void UI_PowerupsPopup::InitFromController(UI_PreLevelAndPowerups* screen) {
    controller = screen;
    buyLevel = 0;
    canPressBuyButtons = true;
    continuePending = false;
    eng::Ref<UI_PowerupsPopup> self(this);
    if (auto* g = genericUI.Get()) {
        g->InitFromController();
        g->SubscribeToButton(StandardButtonType::Continue_Normal, [self] {
            if (auto* s = self.Get()) s->ContinuePressed();
        });
    }
    // Old slots are destroyed before new ones are added. Without this a repeated call would append
    // three more to the list, and SelectedPowerups would read both sets.
    for (auto& item : allGeneratedItems)
        if (auto* i = item.Get()) eng::DestroyImmediate(i->gameObject());
    allGeneratedItems.clear();
    for (int i = 0; i < kNumSlots; ++i) AddPowerup(i);
    BingoGameResultTally::InitFromPowerups();
}

void UI_PowerupsPopup::AddPowerup(int index) {
    const PrefabDB* db = PrefabDB::Get();
    eng::GameObject* go = db ? eng::Instantiate(PrefabDB::Resolve(db->powerupItemPrefab)) : nullptr;
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(),
                                        itemsParentTransform.Get() ? itemsParentTransform.Get() : transform());
    go->name = "Powerup" + std::to_string(index);
    auto* item = go->GetComponent<UI_PowerupItem>();
    if (!item) return;
    // Slots are appended in index order, which is what gives SelectedPowerups its slot order.
    AddItem(item);
    eng::Ref<UI_PowerupsPopup> self(this);
    item->InitFromController(this, index, [self](int tab) {
        if (auto* s = self.Get()) s->BuyFailAction(tab);
    });
}

void UI_PowerupsPopup::AddItem(UI_PowerupItem* item) { allGeneratedItems.emplace_back(item); }

void UI_PowerupsPopup::BuyFailAction(int tab) {
    if (auto* c = controller.Get()) c->BuyFailAction(tab);
}

// The lock covers the server request and isDrawing covers the reveal. The slot switches from one
// to the other within a single callback, so a check made once a frame sees no gap between them.
bool UI_PowerupsPopup::IsBusy() const {
    if (!canPressBuyButtons) return true;
    for (const auto& item : allGeneratedItems)
        if (auto* i = item.Get(); i && i->isDrawing) return true;
    return false;
}

// Empty slots are left out and duplicates kept: slots holding one type, a question mark and the
// same type again give two entries.
std::vector<PowerupType> UI_PowerupsPopup::SelectedPowerups() const {
    std::vector<PowerupType> selected;
    for (const auto& item : allGeneratedItems) {
        auto* i = item.Get();
        if (!i) continue;
        const PowerupType type = i->GetSelectedPowerupType();
        if (UI_PowerupItem::IsEmpty(type)) continue;
        selected.push_back(type);
        eng::Log::Info("selected " + ToString(type));
    }
    return selected;
}

void UI_PowerupsPopup::ContinuePressed() {
    if (continuePending) return;
    // Leaving now would drop a power-up that is paid for but not yet drawn.
    if (IsBusy()) {
        // This also makes CanPressBuyButtons false, so no new purchase can prolong the wait, and
        // further presses of Continue return above.
        continuePending = true;
        StartCoroutine(ContinueWhenSettledCR());
        return;
    }
    GoToGame();
}

// A refused purchase ends the wait as well, and the game then starts with whatever the slots hold.
eng::Routine UI_PowerupsPopup::ContinueWhenSettledCR() {
    while (IsBusy()) co_await eng::NextFrame();
    GoToGame();
}

void UI_PowerupsPopup::GoToGame() {
    continuePending = false;
    // Written before the scene is started, since this is how the choice reaches the game.
    ScreenTransfer::powerupTypesSelected = SelectedPowerups();
    GlobalUIController::StartScreen(SystemConsts::scene_bingo_gameplay, true);
}
