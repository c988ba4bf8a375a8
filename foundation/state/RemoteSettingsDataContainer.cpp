/*
 * Picks the tuning half from the saved A/B value at each call, so a changed value takes effect at
 * the next call.
 */
#include "foundation/state/RemoteSettingsDataContainer.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

const RemoteSettingsData2& RemoteSettingsDataContainer::GetABData() const {
    return GameVars::saveState.systemInfo.abTestValue == 1 ? remoteSettingsA : remoteSettingsB;
}
