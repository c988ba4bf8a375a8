/*
 * Keeps scene builders by name in the world's shared map; a builder is stored only when
 * NoteRegistration accepts its name.
 */
#include "platform/engine/Registration.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

void SceneRegistry::Register(const std::string& name, Builder builder, std::source_location where) {
    if (detail::NoteRegistration("scene", name, where)) W().sceneBuilders[name] = std::move(builder);
}
bool SceneRegistry::Has(const std::string& name) { return W().sceneBuilders.count(name) > 0; }
// Names come out sorted, since the builders sit in a std::map.
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : W().sceneBuilders) out.push_back(n);
    return out;
}
void SceneRegistry::Clear() {
    W().sceneBuilders.clear();
    // The notes go with the builders, so the two records stay in step.
    detail::ForgetRegistrations("scene");
}

}  // namespace eng
