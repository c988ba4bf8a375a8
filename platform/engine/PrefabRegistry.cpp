// Templates: the registry by name, and Instantiate with the construction scope it builds under.
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Registration.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

// The name is copied first because it is still needed after the prefab is moved into the map. A
// refused duplicate is dropped and the earlier template stays.
void PrefabRegistry::Register(Prefab prefab, std::source_location where) {
    auto name = prefab.name;
    if (detail::NoteRegistration("template", name, where)) W().prefabs[name] = std::move(prefab);
}
Prefab PrefabRegistry::Get(const std::string& name) {
    auto it = W().prefabs.find(name);
    if (it == W().prefabs.end()) {
        Log::Error("Unknown template '" + name + "'");
        return {};
    }
    return it->second;
}
bool PrefabRegistry::Has(const std::string& name) { return W().prefabs.count(name) > 0; }
void PrefabRegistry::Clear() {
    W().prefabs.clear();
    // Both tables are emptied together; with the notes left behind, registering the same names
    // again would be refused.
    detail::ForgetRegistrations("template");
}

// A counter rather than a flag, so a builder that itself calls Instantiate can nest.
ConstructionScope::ConstructionScope() { ++W().constructing; }
ConstructionScope::~ConstructionScope() { W().EndConstruction(); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) {
        Log::Error("Instantiate of an empty template '" + prefab.name + "'");
        return nullptr;
    }
    ConstructionScope scope;
    GameObject* root = nullptr;
    try {
        // If the builder throws, root is still null, so parenting is skipped and the caller gets
        // null.
        root = prefab.build();
    } catch (const std::exception& e) { Log::Error("Template '" + prefab.name + "' threw: " + e.what()); }
    // Parenting comes before the scope closes, so callbacks held back until then find the parent
    // set.
    if (root && parent) root->transform()->SetParent(parent, worldPositionStays);
    return root;
}

}  // namespace eng
