/*
 * Shows a count against a target: InitFromController sets the target and zeroes the count, and
 * UpdateFromController writes text such as "3/5" and switches the completed mark.
 */
#include "progression/UI_StampAwardCollectionItem.h"

void UI_StampAwardCollectionItem::InitFromController(const std::string& title, int max_) {
    if (auto* t = textTitle.Get()) t->text = title;
    max = max_;
    amt = 0;
    if (auto* mark = completedGO.Get()) mark->SetActive(false);
}

void UI_StampAwardCollectionItem::UpdateFromController(int amt_) {
    amt = amt_;
    if (auto* t = textAmt.Get()) t->text = std::to_string(amt) + "/" + std::to_string(max);
    if (auto* mark = completedGO.Get()) mark->SetActive(amt >= max);
}
