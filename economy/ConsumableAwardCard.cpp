/*
 * Fills a prize card from one loot box win and moves it along a straight line on a timer.
 * InitFromController writes the texts and the picture and leaves the card at scale zero, so it
 * can't be seen until something scales it up. The holder does that at once with SetVisible, while
 * StartTransition lets Update grow the card step by step. The state guards Step, so a card that is
 * idle or has arrived stays as it is.
 */
#include "economy/ConsumableAwardCard.h"

#include <cmath>
#include <string>

#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDef.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "platform/engine/Time.h"

std::string ConsumableAwardCard::PrizeMaterialName(const LootBoxItemDef& item) {
    if (item.IsInventoryItem()) {
        const InventoryItemDef* def = item.GetInventoryItem();
        // A missing definition gives the same empty name as a prize without a picture, so the
        // caller has one case to check.
        return def ? def->snapshotMaterial : "";
    }
    if (item.IsCurrency()) {
        const CurrencyDB* db = CurrencyDB::Get();
        const CurrencyDef* def = db ? db->GetCurrencyDef(item.currencyType) : nullptr;
        return def ? def->genericMaterial : "";
    }
    return "";
}

void ConsumableAwardCard::InitFromController(eng::Transform* /*parent*/, const LootBoxWinDef& win, int /*index*/) {
    lootBoxWinDef = win;
    const std::string name = win.itemDef.GetDisplayName();
    gameObject()->name = "ConsumableAwardCard_" + name;
    if (auto* t = numberText.Get()) t->SetText(std::to_string(win.winAmount));
    if (auto* t = nameText.Get()) t->SetText(name);
    const std::string material = PrizeMaterialName(win.itemDef);
    if (!material.empty())
        if (auto* r = pictureRenderer.Get()) {
            // A new material for each card, so setting its name can't change one that another card
            // shows.
            pictureMaterial = std::make_shared<eng::Material>();
            pictureMaterial->name = material;
            r->SetMaterial(pictureMaterial);
        }
    transform()->localScale = {0, 0, 0};
    state = Idle;
}

void ConsumableAwardCard::SetVisible() { transform()->localScale = {1, 1, 1}; }

void ConsumableAwardCard::StartTransition(eng::Vector3 from, eng::Vector3 to, float fullScale_) {
    startPos = from;
    endPos = to;
    fullScale = fullScale_;
    state = Flying;
    timer = 0;
    timerMax = 1;
}

void ConsumableAwardCard::Update() {
    if (state == Flying) Step(eng::Time::deltaTime());
}

void ConsumableAwardCard::Step(float dt) {
    if (state != Flying) return;
    timer += dt * speed;
    // Clamping before t is computed makes a long frame end exactly on endPos at full scale instead
    // of past it.
    if (timer >= timerMax) {
        timer = timerMax;
        state = Arrived;
    }
    const float t = timerMax != 0 ? timer / timerMax : 0.0f;
    transform()->SetPosition(eng::Vector3::Lerp(startPos, endPos, eng::Mathf::Clamp01(t)));
    // The roll follows the path's direction: a flight straight right has heading 0 and roll 90,
    // one straight up has heading 90 and roll 0. The yaw runs from 180 to 900 degrees, so it ends
    // on the facing it began with.
    const float heading = std::atan2(endPos.y - startPos.y, endPos.x - startPos.x) * eng::Mathf::Rad2Deg;
    transform()->SetEulerAngles({0, 720.0f * t + 180.0f, 90.0f - heading});
    const float s = fullScale * t;
    transform()->localScale = {s, s, s};
}

ConsumableAwardCard* ConsumableAwardCardHolder::InitFromController(const LootBoxWinDef& win) {
    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->consumableAwardCard) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    auto* card = go ? go->GetComponent<ConsumableAwardCard>() : nullptr;
    if (!card) return nullptr;
    KXUtils::SetTransformParentAndReset(card->transform(), popupHolder.Get(), 1);
    card->InitFromController(popupHolder.Get(), win, 0);
    // Must follow the card's InitFromController, which sets the scale to zero.
    card->SetVisible();
    return card;
}
