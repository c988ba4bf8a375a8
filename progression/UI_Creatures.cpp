/*
 * Waits for login, then sets up the creatures, builds one card per database entry and centres the
 * list. If a creature that is not fully grown has food waiting, its overlay opens at once.
 * ShowOverlay makes a second, larger card for the same creature, and CloseOverlay destroys that
 * card and redraws the list from CreaturesSys. The cards sit in allCreatureItems in creature
 * order, so AddItems has to run before CentreScroll can find anything.
 */
#include "progression/UI_Creatures.h"

#include "bingo/BingoGameplaySettings.h"
#include <algorithm>

#include "platform/ui/LayoutGroup.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "progression/CreaturesDB.h"
#include "progression/CreaturesSys.h"

void UI_Creatures::Start() {
    eng::Ref<UI_Creatures> self(this);
    // The callback holds a Ref and not the raw pointer, because the screen may be gone by the time
    // login finishes.
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Creatures::StartPostPlayfab() {
    BingoGameplaySettings::mode = GameplayMode::CreatureFeeder;
    if (auto* layer = overlayGO.Get()) layer->SetActive(false);
    CreaturesSys::AddAllCreatures();
    // Started straight into (a test or a development run): the first creature gets the test food.
    if (!ScreenTransfer::hasComeFromUI) CreaturesSys::SetCreatureProgress(0, TEST_startFoodAmt);
    // From here the order matters: cards are added, then refreshed, then measured by CentreScroll,
    // which does nothing while the list is empty.
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    AddItems();
    UpdateAllItems();
    CentreScroll(CreaturesSys::GetHighestAvailableCreature());
    const int total = CreaturesSys::GetTotalCreatures();
    // Takes the lowest creature that is not fully grown and has a positive amount to add, and
    // moves the scroll from the highest available creature to it. The break keeps it to one
    // overlay.
    for (int i = 0; i < total; ++i) {
        if (CreaturesSys::IsCreatureFullyGrown(i) || CreaturesSys::GetCreatureAmountToAdd(i) <= 0) continue;
        CentreScroll(i);
        ShowOverlay(i);
        break;
    }
    if (auto* background = backgroundScene.Get()) background->LoadFromController();
    UpdateText();
}

void UI_Creatures::AddItems() {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return;
    for (int i = 0; i < db->GetNumTotalCreatures(); ++i) AddItem(i, &db->creatureItems[static_cast<size_t>(i)]);
}

UI_CreatureItem* UI_Creatures::AddItem(int index, const CreaturesItemDef* creature) {
    const PrefabDB* db = PrefabDB::Get();
    eng::GameObject* go = db ? eng::Instantiate(PrefabDB::Resolve(db->creatureUIItem)) : nullptr;
    auto* card = go ? go->GetComponent<UI_CreatureItem>() : nullptr;
    if (!card) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), itemsParentTransform.Get());
    card->InitFromController_InScroller(this, creature, index);
    // CentreScroll uses the creature index as the position in this list, so cards must be appended
    // in database order.
    allCreatureItems.emplace_back(card);
    return card;
}

void UI_Creatures::UpdateAllItems() {
    for (auto& ref : allCreatureItems)
        if (auto* card = ref.Get()) card->RefreshItem();
}

void UI_Creatures::UpdateText() {
    // The highest available creature is a zero-based index, hence the + 1: index 4 of 20 creatures
    // reads "5/20".
    if (auto* t = creaturesOwnedText.Get())
        t->text = std::to_string(CreaturesSys::GetHighestAvailableCreature() + 1) + "/" +
                  std::to_string(CreaturesSys::GetTotalCreatures());
}

void UI_Creatures::ShowOverlay(int index) {
    const CreaturesDB* creatures = CreaturesDB::Get();
    const PrefabDB* prefabs = PrefabDB::Get();
    auto* layer = overlayGO.Get();
    if (!creatures || !prefabs || !layer || index < 0 || index >= creatures->GetNumTotalCreatures()) return;
    layer->SetActive(true);
    if (auto* g = genericUI.Get()) g->ParentExistingPopupGO(layer, false);
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(prefabs->creatureUIItem));
    auto* card = go ? go->GetComponent<UI_CreatureItem>() : nullptr;
    if (!card) return;
    KXUtils::SetTransformParentAndReset(go->transform(), layer->transform());
    go->transform()->localScale = {1.2f, 1.2f, 1};
    card->InitFromController_Popup(this, &creatures->creatureItems[static_cast<size_t>(index)], index);
    popupCreatureItem = card;
}

void UI_Creatures::CloseOverlay() {
    if (auto* layer = overlayGO.Get()) {
        if (auto* g = genericUI.Get()) g->UnparentExistingPopupGO(layer);
        layer->SetActive(false);
    }
    // The enlarged card is a separate object from the one in the list, so destroying it leaves the
    // list intact. The refresh below brings the list cards up to date.
    if (auto* card = popupCreatureItem.Get()) eng::Destroy(card->gameObject());
    popupCreatureItem.Reset();
    UpdateAllItems();
    UpdateText();
    CentreScroll(CreaturesSys::GetHighestAvailableCreature());
}

void UI_Creatures::CentreScroll(int index) {
    auto* scroll = scrollRect.Get();
    if (!scroll || index < 0 || static_cast<size_t>(index) >= allCreatureItems.size()) return;
    auto* card = allCreatureItems[static_cast<size_t>(index)].Get();
    auto* content = scroll->content.Get();
    auto* view = eng::AsRect(scroll->gameObject());
    if (!card || !content || !view) return;
    // Along x only: the card's centre to the view's centre, the list kept inside the view.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const float viewWidth = view->rect().width;
    // The width is measured from the cards: the furthest right edge, taking each card's position
    // as its centre.
    float contentWidth = 0;
    for (auto& ref : allCreatureItems)
        if (auto* c = ref.Get())
            contentWidth = std::max(contentWidth,
                                    c->transform()->localPosition.x + eng::AsRect(c->gameObject())->rect().width / 2);
    // With a view 400 wide and content 1000 wide, a card at 700 gives 200 - 700 = -500, inside the
    // range -600 to 0. A card at 100 gives 100 and is clamped to 0. Content narrower than the view
    // makes both limits 0, so the list stays at its left end.
    float x = viewWidth / 2 - card->transform()->localPosition.x;
    x = std::clamp(x, std::min(0.0f, viewWidth - contentWidth), 0.0f);
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void UI_Creatures::ScrollToHighestUnlocked() { CentreScroll(CreaturesSys::GetHighestAvailableCreature()); }

void UI_Creatures::OnChange() { GameVars::LocalSave(); }
