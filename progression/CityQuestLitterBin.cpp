/*
 * Passes a tap on the bin to its controller, and does nothing when the controller or the lid
 * animation is unset.
 */
#include "progression/CityQuestLitterBin.h"

#include "progression/CityQuestController2.h"

void CityQuestLitterBin::InitFromController(CityQuestController2* owner) { controller = owner; }

void CityQuestLitterBin::OpenLid() {
    if (auto* a = lidAnimer.Get()) a->PlayAnimer();
}

void CityQuestLitterBin::OnPointerClick(const eng::PointerEventData&) {
    if (auto* c = controller.Get()) c->LitterBinClicked();
}
