#pragma once
#include "platform/io/Json.h"
#include "progression/NewGameFeatureInfo.h"

// An authored new-feature announcement, by asset name in the global database's list.
struct NewGameFeatureAsset {
    NewGameFeatureInfo newFeatureInfo;
    RECORD(NewGameFeatureAsset, newFeatureInfo)
};
