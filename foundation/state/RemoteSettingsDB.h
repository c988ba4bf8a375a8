/*
 * Holds the built-in container as a database record; RemoteSettings clones it and works on the
 * copy, not on this one.
 */
#pragma once
#include "foundation/core/DBBase.h"
#include "foundation/state/RemoteSettingsDataContainer.h"
#include "platform/io/Json.h"

// The built-in tuning values: content/defs/RemoteSettingsDB.json.
class RemoteSettingsDB : public DBBase<RemoteSettingsDB> {
public:
    static constexpr const char* kTypeName = "RemoteSettingsDB";
    RemoteSettingsDataContainer defaults;
    RECORD(RemoteSettingsDB, defaults)
};
