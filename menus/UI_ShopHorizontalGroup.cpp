/*
 * Fills the rows and title rows of the shop's list: colours and text come from the caller, while a
 * new item is instantiated from the shared template, hung under its row and left for the caller to
 * initialise.
 */
#include "menus/UI_ShopHorizontalGroup.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "menus/UI_ShopItem.h"
#include "platform/engine/Scene.h"

void UI_ShopHorizontalGroup::InitFromController(eng::Color color) {
    if (auto* i = image.Get()) i->color = color;
}

UI_ShopItem* UI_ShopHorizontalGroup::AddItem() {
    const PrefabDB* db = PrefabDB::Get();
    // Without the database the prefab stays empty, so nothing is instantiated and the caller gets
    // null.
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->shopItemPrefab) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), transform());
    go->transform()->SetAsLastSibling();
    return go->GetComponent<UI_ShopItem>();
}

void UI_ShopScrollerTitle::InitFromController(const std::string& title, eng::Color backgroundColor,
                                              eng::Color textColor) {
    if (auto* t = titleText.Get()) {
        t->text = title;
        t->color = textColor;
    }
    if (auto* i = image.Get()) i->color = backgroundColor;
}
