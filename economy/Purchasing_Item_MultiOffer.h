#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/CatalogItemUserData.h"
#include "economy/Purchasing_Item_MultiOfferItem.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Math.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

class UI_GenericSetup;

// An offer panel: one line per currency and item of the bundle, the price, an optional sash and
// an optional countdown. Authored in four templates, for bundles of three to six parts.
class Purchasing_Item_MultiOffer : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonerBuy;
    std::string lineTemplate;           // the line's template (a Purchasing_Item_MultiOfferItem)
    std::vector<eng::Vector3> markers;  // one line position per part, in the panel's space
    eng::Ref<eng::Text> textSash;
    eng::Ref<eng::GameObject> sashGO;
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textBuyPrice;
    eng::Ref<eng::Text> expiresText;      // optional
    eng::Ref<eng::GameObject> expiresGO;  // optional
    bool showExpiry = false;
    eng::DateTime expiryDateTime;
    eng::Ref<UI_GenericSetup> genericUI;
    svc::backend::CatalogItem item;
    bool isInPopup = false;
    int index = -1;
    std::vector<eng::Ref<Purchasing_Item_MultiOfferItem>> subItems;
    int nextItem = 0;

    void InitFromController(UI_GenericSetup* genericUI, int index, const svc::backend::CatalogItem& item,
                            bool isInPopup);
    void AddCurrency(const std::string& currencyCode);
    void AddInventoryItem(const std::string& itemId, int count);
    void UpdateExpires();
    void BuyPressed();
    std::optional<CatalogItemUserData> GetCustomData() const;

    void Update() override { UpdateExpires(); }

private:
    Purchasing_Item_MultiOfferItem* NextLine();
};
