#pragma once
#include <string>

#include "platform/io/Json.h"

// The attribution service's conversion answer, as far as the game reads it.
struct AppsFlyerConversionData {
    std::string af_message;
    std::string af_status;
    bool is_first_launch = false;
    RECORD(AppsFlyerConversionData, af_message, af_status, is_first_launch)
};
