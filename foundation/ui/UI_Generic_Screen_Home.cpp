#include "foundation/ui/UI_Generic_Screen_Home.h"

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "progression/FeaturesSys.h"

void UI_Generic_Screen_Home::PressButton() {
    // While a screen loads the switch below would be ignored after the stack was already reset.
    if (!GlobalUIController::canPressButton) return;
    if (auto* b = GetComponentInParent<Buttoner>()) b->isInteractable = false;
    GlobalUIController::ResetStack(GlobalUIController::titleScreenName);
    GlobalUIController::StartScreen(GlobalUIController::mainHubName, true);
    FeaturesSys::SetAllFeaturesNotNewlyUnlocked();
}
