/*
 * Turns a catalog item's custom JSON text into a typed record, or into nothing if it doesn't fit.
 */
#include "economy/CatalogItemUserData.h"

#include "platform/engine/Log.h"

std::optional<CatalogItemUserData> CatalogItemUserData::FromCustomData(std::string_view customData) {
    if (customData.empty()) return std::nullopt;
    const eng::json::Value tree = eng::json::ParseOrDiscarded<eng::json::Value>(customData);
    CatalogItemUserData data;
    // Either field may be absent, but one that is present must be a string. The contains tests
    // come first because a missing key can't be read from a const tree.
    const bool textFields = tree.is_object() && (!tree.contains("sash_text") || tree["sash_text"].is_string()) &&
                            (!tree.contains("expires") || tree["expires"].is_string());
    if (!textFields || !eng::json::Read(tree, data)) {
        eng::Log::Error("Catalog custom data is not a sash and expiry record; ignored: " + std::string(customData));
        return std::nullopt;
    }
    return data;
}
