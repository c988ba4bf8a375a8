#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One line of an offer panel: a currency or an item of the bundle, with its amount.
class Purchasing_Item_MultiOfferItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> amtText;
    eng::Ref<eng::Image> itemImage;

    void InitCurrency(const std::string& currencyCode, uint32_t amount);
    void InitInventoryItem(const std::string& itemId, int amount);

private:
    void Fill(const std::string& name, const std::string& amount, const std::string& sprite);
};
