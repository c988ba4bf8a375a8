/*
 * Swaps the hat model under an avatar's hatParent. Awake and SetHat differ in how they choose the
 * hat, and both leave the swap to SetHatShopItem.
 */
#include "economy/Avatar3D.h"

#include <vector>

#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Scene.h"

void Avatar3D::Awake() {
    hatIndex = 0;
    if (const ShopItemDef* hat = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Hat)) SetHatShopItem(*hat);
}

void Avatar3D::SetHatShopItem(const ShopItemDef& hat) {
    eng::Transform* parent = hatParent.Get();
    if (!parent) return;
    // A copy of the list, since destroying children may change the live one during the loop.
    const std::vector<eng::Transform*> old = parent->children();
    for (eng::Transform* child : old) eng::Destroy(child->gameObject());
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(hat.threeDeePrefab));
    // The old hat is already gone here, so without a new model the avatar stays bareheaded.
    if (!go) return;
    if (auto* model = go->GetComponent<RenderTextureObjRenderer>()) model->DisableCamera();
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
}

void Avatar3D::SetHat() {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return;
    int i = 0;
    for (const ShopItemDef& item : db->GetAllItems()) {
        if (item.type != ShopItemType::Hat) continue;
        // Counts hats only: in the order dauber, hat, hat, index 1 picks the third item. An index
        // past the end changes nothing.
        if (i++ == hatIndex) {
            SetHatShopItem(item);
            return;
        }
    }
}
