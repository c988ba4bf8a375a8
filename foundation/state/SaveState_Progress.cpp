/*
 * Sets the first-use date once, from the server clock; reading the date runs the same guarded
 * step, so callers needn't call Init first.
 */
#include "foundation/state/SaveState_Progress.h"

#include "foundation/state/GameVars.h"
#include "platform/io/DateTime.h"

void SaveState_Progress::Init() {
    if (firstTimeSetupHasBeenDone) return;
    firstTimeSetupHasBeenDone = true;
    firstUseDateTime.Set(GameVars::GetServerDateTimeNow());
}

eng::DateTime SaveState_Progress::GetFirstUseDate() {
    Init();
    return firstUseDateTime.Get();
}
