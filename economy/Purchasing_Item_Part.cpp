/*
 * Switches a currency's look on or off; when on, an itemIndex outside the list leaves every
 * picture off.
 */
#include "economy/Purchasing_Item_Part.h"

void Purchasing_Item_Part::Show(bool show, int itemIndex) {
    if (auto* h = holderGO.Get()) h->SetActive(show);
    if (auto* i = currencyIconGO.Get()) i->SetActive(show);
    if (!show) return;
    for (size_t i = 0; i < pictureGOs.size(); ++i)
        if (auto* p = pictureGOs[i].Get()) p->SetActive(static_cast<int>(i) == itemIndex);
}
