#include "progression/Inventory_StampAwardCollection.h"

#include "economy/UI_Inventory.h"

void Inventory_StampAwardCollection::InitFromController(UI_Inventory* controller_) {
    controller = controller_;
    if (auto* t = titleText.Get()) t->text = "Stamp Collection";
}
