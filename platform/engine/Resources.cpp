/*
 * Turns an asset name into a JSON object by stages: name check, file check, read, parse, type
 * check. The first stage that fails logs one line and ends the load with nothing.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"

namespace eng {
namespace {
int g_unloadCount = 0;

// Asset names come from code, but they still end up in a path: letters, digits and '_' only.
bool IsPlainName(const std::string& name) {
    // An empty name would otherwise lead to "/defs/.json".
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}
}  // namespace

// Joins the name in unchecked; LoadDefinitionText tests it with IsPlainName before calling this,
// so "../x" is refused at its first dot.
std::string Resources::DefinitionPath(const std::string& name) {
    return Application::contentPath() + "/defs/" + name + ".json";
}

std::optional<std::string> Resources::LoadDefinitionText(const std::string& name) {
    if (!IsPlainName(name)) {
        Log::Error("Definition asset name '" + name + "' is not a plain name; not loaded");
        return std::nullopt;
    }
    const std::string path = DefinitionPath(name);
    if (!Files::Exists(path)) {
        Log::Error("Definition asset '" + name + "' not found at " + path);
        return std::nullopt;
    }
    auto text = Files::ReadText(path);
    // A file that exists can still fail to read, so this case has its own message.
    if (!text) Log::Error("Definition asset '" + name + "' could not be read from " + path);
    return text;
}

std::optional<json::Value> Resources::LoadDefinitionTree(const std::string& name) {
    auto text = LoadDefinitionText(name);
    // No log here, because LoadDefinitionText has already written the one line.
    if (!text) return std::nullopt;
    // Parsed here rather than through json::Parse so that the one line logged names the asset.
    json::Value tree = json::ParseOrDiscarded<json::Value>(*text);
    // Tested before the object check, so broken text is reported as invalid JSON and not as a
    // wrong type.
    if (tree.is_discarded()) {
        Log::Error("Definition asset '" + name + "' is not valid JSON (" + DefinitionPath(name) + "); not loaded");
        return std::nullopt;
    }
    if (!tree.is_object()) {
        Log::Error("Definition asset '" + name + "' holds a JSON " + tree.type_name() + ", not an object; not loaded");
        return std::nullopt;
    }
    return tree;
}

void Resources::UnloadUnusedAssets() { ++g_unloadCount; }
int Resources::unloadUnusedAssetsCount() { return g_unloadCount; }

}  // namespace eng
