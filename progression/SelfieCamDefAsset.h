/*
 * Wraps one SelfieCamDef as a record with the single field def.
 */
#pragma once
#include "platform/io/Json.h"
#include "progression/SelfieCamDef.h"

struct SelfieCamDefAsset {
    SelfieCamDef def;
    RECORD(SelfieCamDefAsset, def)
};
