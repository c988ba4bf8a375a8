#pragma once
#include <vector>

#include "economy/CurrencyType.h"
#include "platform/engine/GameObject.h"

// One currency's look on the shared pack panel: its holder, a picture per pack position and its
// icon. Only the panel's own currency shows, with the picture of the pack's position.
struct Purchasing_Item_Part {
    CurrencyType currencyType = CurrencyType::None;
    eng::Ref<eng::GameObject> holderGO;
    std::vector<eng::Ref<eng::GameObject>> pictureGOs;
    eng::Ref<eng::GameObject> currencyIconGO;

    void Show(bool show, int itemIndex);
};
