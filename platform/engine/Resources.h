#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace eng {

// Built-in resources. Definition assets are JSON files under content/defs/, one per name; they are
// authored content but read as untrusted text: a missing or malformed file gives one log line
// and no asset, never a crash.
class Resources {
public:
    // content/defs/<name>.json under the application's content folder.
    static std::string DefinitionPath(const std::string& name);
    // The text of a definition asset; nothing (one log line) when it is missing or unreadable.
    static std::optional<std::string> LoadDefinitionText(const std::string& name);
    // The asset's JSON object; nothing (one log line) when missing, unreadable or not an object.
    static std::optional<json::Value> LoadDefinitionTree(const std::string& name);

    // A new T read over its defaults from the asset of that name; none when the asset can't be had.
    // Fields that don't fit keep their defaults (the reader logs each).
    template <class T>
    static std::unique_ptr<T> LoadDefinition(const std::string& name) {
        auto tree = LoadDefinitionTree(name);
        if (!tree) return nullptr;
        auto asset = std::make_unique<T>();
        json::Read(*tree, *asset);
        return asset;
    }

    // Releases assets no longer used. Headless there is nothing to release; calls are counted so
    // that tests can see navigation asked for it.
    static void UnloadUnusedAssets();
    static int unloadUnusedAssetsCount();
};

}  // namespace eng
