#include "sidegames/ScratchcardViewerController.h"

#include "backend/PlayFabHelper.h"
#include "economy/Inventory_Scratchcard.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/UI_GenericSetup.h"

void ScratchcardViewerController::Start() {
    eng::Ref<ScratchcardViewerController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void ScratchcardViewerController::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    if (ScreenTransfer::hasComeFromUI) premium = ScreenTransfer::premium_scratchcards;
    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->inventoryScratchcardPrefab) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    auto* p = go ? go->GetComponent<Inventory_Scratchcard>() : nullptr;
    if (p) {
        KXUtils::SetTransformParentAndReset(go->transform(), panelHolder.Get());
        panel = p;
        p->InitFromController(this, genericUI.Get(), 0, 0, true);
    }
    ShowKind();
    CountOwnedCards();
}

void ScratchcardViewerController::OnChange() {
    if (ScreenTransfer::hasComeFromUI) premium = ScreenTransfer::premium_scratchcards;
    ShowKind();
    CountOwnedCards();
}

std::string ScratchcardViewerController::KindName(bool premium) {
    return premium ? "Premium Scratch Cards" : "Scratch Cards";
}

void ScratchcardViewerController::ShowKind() {
    if (auto* t = kindText.Get()) t->text = KindName(premium);
}

void ScratchcardViewerController::CountOwnedCards() {
    eng::Ref<ScratchcardViewerController> self(this);
    PlayFabHelper::DownloadUserInventoryAfterAction(
        [self](const svc::backend::GetUserInventoryResult& result) {
            auto* s = self.Get();
            if (!s) return;
            const std::string itemClass = s->premium ? "scratchcard_premium" : "scratchcard";
            int owned = 0;
            for (const auto& instance : result.Inventory)
                if (instance.ItemClass == itemClass) owned += instance.RemainingUses.value_or(1);
            s->numOwned = owned;
            if (auto* t = s->ownedText.Get()) t->text = "Owned: " + std::to_string(owned);
        },
        nullptr);
}
