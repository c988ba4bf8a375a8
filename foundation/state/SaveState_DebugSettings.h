/*
 * Saves one debug switch, off until something sets it.
 */
#pragma once
#include "platform/io/Json.h"

struct SaveState_DebugSettings {
    bool showDebugBox = false;
    RECORD(SaveState_DebugSettings, showDebugBox)
};
