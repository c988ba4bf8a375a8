#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Json.h"

// The custom data of a catalog item: a sash text over the offer, and a countdown marker.
struct CatalogItemUserData {
    std::string sash_text;
    std::string expires;
    RECORD(CatalogItemUserData, sash_text, expires)

    // None for an empty text; none, with one log line, for a text that isn't this record.
    static std::optional<CatalogItemUserData> FromCustomData(std::string_view customData);
};
