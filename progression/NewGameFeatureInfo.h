#pragma once
#include <string>

#include "platform/io/Json.h"

// A new-feature notice.
struct NewGameFeatureInfo {
    std::string id;
    std::string title;
    std::string info;
    std::string sprite;  // picture name
    RECORD(NewGameFeatureInfo, id, title, info, sprite)
};
