/*
 * Shows a won prize in a popup, in one of two ways. Create makes a popup that fills itself,
 * reveals its content and destroys itself through UpdateCR. Show instead reuses an existing popup,
 * switching it on and off with its start and end animations. Both fill it through InitHolder.
 */
#include "sidegames/UI_Minigame_GenericWinPopup.h"

#include "economy/ConsumableAwardCard.h"
#include "foundation/core/KXUtils.h"

// Returns null for an empty template, a failed instantiation or a template without the popup
// component.
UI_Minigame_GenericWinPopup* UI_Minigame_GenericWinPopup::Create(const eng::Prefab& prefab, eng::Transform* holder,
                                                                 const LootBoxWinDef& winDef) {
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), holder);
    auto* popup = go->GetComponent<UI_Minigame_GenericWinPopup>();
    if (popup) popup->InitFromController(winDef);
    return popup;
}

void UI_Minigame_GenericWinPopup::InitFromController(const LootBoxWinDef& winDef) {
    // The content stays hidden until UpdateCR has let the start animation run for three frame
    // ends.
    if (auto* inner = innerGO.Get()) inner->SetActive(false);
    InitHolder(winDef);
    StartCoroutine(UpdateCR(kShowSeconds));
}

void UI_Minigame_GenericWinPopup::InitHolder(const LootBoxWinDef& lootBoxWinDef) {
    RemoveHolder();
    if (auto* t = amountText.Get()) t->text = std::to_string(lootBoxWinDef.winAmount);
    auto* image = rawImage.Get();
    if (!image) return;
    // The picture is the prize material's main texture; without a material it stays as authored.
    const std::string material = ConsumableAwardCard::PrizeMaterialName(lootBoxWinDef.itemDef);
    if (!material.empty()) image->texture = material;
    image->label = lootBoxWinDef.itemDef.GetDisplayName();
}

eng::Routine UI_Minigame_GenericWinPopup::UpdateCR(float time) {
    if (auto* a = startAnimer.Get()) {
        a->InitAll();
        a->PlayAnimer();
    }
    for (int i = 0; i < 3; ++i) co_await eng::EndOfFrame();
    if (auto* inner = innerGO.Get()) inner->SetActive(true);
    // The time counts from the moment the content appears, not from the popup's creation.
    co_await eng::WaitForSeconds(time);
    eng::Destroy(gameObject());
}

void UI_Minigame_GenericWinPopup::RemoveHolder() {
    isShowing = false;
    if (auto* holder = instantiatedCardHolder.Get()) eng::Destroy(holder);
    instantiatedCardHolder.Reset();
}

// Hiding ignores winDef. With an end animation the popup stays active until
// ANIMER_EndAnimerFinished switches it off; otherwise that happens at once.
void UI_Minigame_GenericWinPopup::Show(bool show, const LootBoxWinDef& winDef) {
    if (show) {
        InitHolder(winDef);
        if (auto* a = startAnimer.Get()) {
            a->InitAll();
            a->PlayAnimer();
        }
        // Set after InitHolder, whose RemoveHolder call resets it to false.
        isShowing = true;
        gameObject()->SetActive(true);
        return;
    }
    if (isShowing) {
        if (auto* a = endAnimer.Get()) {
            a->InitAll();
            a->PlayAnimer();
            return;
        }
    }
    gameObject()->SetActive(false);
    RemoveHolder();
}

void UI_Minigame_GenericWinPopup::ANIMER_EndAnimerFinished() {
    gameObject()->SetActive(false);
    RemoveHolder();
}
