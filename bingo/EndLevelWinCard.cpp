/*
 * Fills in one prize card: InitFromController sets the currency's material and name, zeroes the
 * number and starts the opening animation. SetNumber is then called again for each step of the
 * count, and ShowBoost can hang a booster card on it.
 */
#include "bingo/EndLevelWinCard.h"

#include <string>

#include "bingo/IngameBoostCard.h"
#include "economy/CurrencyDB.h"
#include "foundation/core/KXUtils.h"

void EndLevelWinCard::InitFromController(CurrencyType type) {
    currencyType = type;
    const CurrencyDB* db = CurrencyDB::Get();
    const CurrencyDef* def = db ? db->GetCurrencyDef(type) : nullptr;
    newMaterial = std::make_shared<eng::Material>();
    // An unknown currency leaves the material's name and the label empty, but the card still
    // appears and counts.
    newMaterial->name = def ? def->genericMaterial : "";
    if (quadMeshRenderer) quadMeshRenderer->SetMaterial(newMaterial);
    if (currencyNameText) currencyNameText->text = def ? def->displayName : "";
    SetNumber(0);
    if (startEndLevelAnimer) {
        startEndLevelAnimer->InitAll();
        startEndLevelAnimer->PlayAnimer();
    }
}

void EndLevelWinCard::SetNumber(int n) {
    shownNumber = n;
    if (numberText) numberText->text = std::to_string(n);
}

void EndLevelWinCard::ShowBoost(BoosterType type) {
    if (!boostCardPrefab) return;
    eng::GameObject* go = eng::Instantiate(boostCardPrefab);
    if (!go) return;
    // Without a holder of its own the booster card hangs directly on this card.
    KXUtils::SetTransformParentAndReset(go->transform(), boostHolderGO ? boostHolderGO->transform() : transform());
    if (auto* card = go->GetComponent<IngameBoostCard>()) card->InitFromEndCard(type);
}
