#include "menus/BingoAnimationInShopPrefab.h"

#include "foundation/anim/StandardAnimationLooper.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Scene.h"

void BingoAnimationInShopPrefab::InitFromController(const std::string& bingoPopupTemplate) {
    eng::Transform* holder = popupHolder.Get();
    if (!holder || bingoPopupTemplate.empty() || !eng::PrefabRegistry::Has(bingoPopupTemplate)) return;
    eng::GameObject* popup = eng::Instantiate(eng::PrefabRegistry::Get(bingoPopupTemplate));
    if (!popup) return;
    KXUtils::SetTransformParentAndReset(popup->transform(), holder);
    SetLayerRecursive(popup, gameObject()->layer);
    popup->AddComponent<StandardAnimationLooper>();
}

void BingoAnimationInShopPrefab::SetLayerRecursive(eng::GameObject* obj, int layer) {
    KXUtils::SetLayerRecursive(obj, layer);
}
