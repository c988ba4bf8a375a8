#pragma once
#include <memory>
#include <string_view>

#include "foundation/state/RemoteSettingsData2.h"
#include "foundation/state/RemoteSettingsDataContainer.h"

// The one accessor of the tuning values. Nothing caches the record: callers ask at each use, so a
// newer published container or a new A/B value takes effect at the next call.
class RemoteSettings {
public:
    static std::unique_ptr<RemoteSettingsDataContainer> settingsInstance;  // copy of the built-in container
    static bool firstTime;
    static std::unique_ptr<RemoteSettingsDataContainer> titleDataRemoteSettings;  // accepted "RS1" container

    static const RemoteSettingsData2& Settings();

    // The title-data value "RS1": used from now on only when its time stamp is later than this
    // build's date. True when it was accepted.
    static bool AcceptTitleDataContainer(std::string_view text);

    // Forgets the built-in copy and any accepted container (tests, a new run).
    static void Reset();
};
