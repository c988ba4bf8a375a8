#include "progression/Inventory_Challenge.h"

#include <string>

#include "economy/UI_Inventory.h"

void Inventory_Challenge::InitFromController(UI_Inventory* controller_, int slotIndex_) {
    controller = controller_;
    slotIndex = slotIndex_;
    if (auto* t = titleText.Get()) t->text = "Challenge " + std::to_string(slotIndex + 1);
}
