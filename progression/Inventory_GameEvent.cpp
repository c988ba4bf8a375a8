#include "progression/Inventory_GameEvent.h"

void Inventory_GameEvent::InitFromController(const SaveState_GameEvent& gameEvent_) {
    gameEvent = gameEvent_;
    const std::string name = gameEvent.gameEventDef ? gameEvent.gameEventDef->title : "";
    if (auto* t = titleText.Get()) t->text = name.empty() ? "Game Event" : "Game Event: " + name;
}
