#pragma once
#include <optional>
#include <vector>

#include "economy/CatalogItemUserData.h"
#include "economy/CurrencyType.h"
#include "economy/Purchasing_Item_Part.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/Buttoner.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

class UI_GenericSetup;

// A currency pack of the purchase overlay: its amount, price, an optional sash and the picture of
// its position among the packs of its currency.
class Purchasing_Item : public UI_ScrollerBase {
public:
    eng::Ref<Buttoner> buttonerBuy;
    eng::Ref<eng::Text> textName;  // optional
    eng::Ref<eng::Text> textNum;
    eng::Ref<eng::Text> textSash;
    eng::Ref<eng::Text> textBuyPrice;
    eng::Ref<eng::GameObject> sashGO;
    std::vector<Purchasing_Item_Part> parts;
    int index = -1;
    svc::backend::CatalogItem item;
    eng::Ref<UI_GenericSetup> genericUI;
    CurrencyType currencyType = CurrencyType::None;
    bool isInPopup = false;

    void InitFromController(UI_GenericSetup* genericUI, int index, const svc::backend::CatalogItem& item,
                            CurrencyType currencyType, bool isInPopup);
    void BuyPressed();
    std::optional<CatalogItemUserData> GetCustomData() const;
};
