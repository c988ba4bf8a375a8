#pragma once
#include <string>

#include "economy/AppsFlyerConversionData.h"

// What the attribution client has told this run about the install.
struct AppsFlyerData {
    std::string status;
    std::string id;  // the attribution client's id of this install
    std::string host;
    std::string conversionDataString;  // the raw conversion answer
    std::string conversionDataError;
    std::string onAppOpenAttribution;
    AppsFlyerConversionData conversionData;
};
