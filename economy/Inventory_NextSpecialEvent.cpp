/*
 * Writes the event's title and start day into one label, checking the Unix time's range before
 * converting it so that an unusable value yields an empty label.
 */
#include "economy/Inventory_NextSpecialEvent.h"

#include "foundation/core/KXUtils.h"
#include "platform/engine/Log.h"

void Inventory_NextSpecialEvent::InitFromController(const GameEventDef& def) {
    auto* t = infoText.Get();
    if (!t) return;
    if (!KXUtils::IsEpochInRange(def.startTimeUnix)) {
        eng::Log::Warning("Inventory_NextSpecialEvent: start time of " + def.uniqueID + " is out of range");
        t->text = "";
        return;
    }
    t->text = def.title + " starts on " + KXUtils::LongDateString(KXUtils::FromEpoch(def.startTimeUnix));
}
