#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// Sits on the 3D template of a bingo-animation shop item: plays the item's bingo popup in a loop
// under popupHolder, on the preview's own layer so that the preview camera sees it.
class BingoAnimationInShopPrefab : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> popupHolder;

    void InitFromController(const std::string& bingoPopupTemplate);
    static void SetLayerRecursive(eng::GameObject* obj, int layer);
};
