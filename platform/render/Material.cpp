/*
 * Gives each shader property name a small integer id and answers reads of the values stored under
 * those ids. The id table is shared by the whole process, while each ShaderProperties keeps its
 * own map per value type. Setters fill those maps, and a getter whose id has no entry returns a
 * default without adding one. Tiling and offset share one vector, so changing either reads the
 * whole vector and writes it back with the other half intact.
 */
#include "platform/render/Material.h"

#include <unordered_map>
#include <vector>

namespace eng {
namespace {
// An id is the position of its name in names, so both members must grow together and entries can't
// be removed.
struct PropertyIds {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    // Allocated once and not deleted, so ids still work while other static objects are being
    // destroyed.
    static auto* p = new PropertyIds();
    return *p;
}

template <class Map, class V>
V Lookup(const Map& m, int id, V fallback) {
    auto it = m.find(id);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& p = Ids();
    // The count of names before the insert is the next id: the first name gets 0, the second 1.
    // For a known name emplace changes nothing and returns the existing entry. Lookups by name
    // come through here too, so even a read registers its name.
    auto [it, added] = p.ids.emplace(name, static_cast<int>(p.names.size()));
    if (added) p.names.push_back(name);
    return it->second;
}

std::string Shader::IDToPropertyName(int id) {
    auto& p = Ids();
    return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[id] : std::string();
}

float ShaderProperties::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }
Color ShaderProperties::GetColor(int id) const { return Lookup(colors_, id, Color::clear()); }
Vector4 ShaderProperties::GetVector(int id) const { return Lookup(vectors_, id, Vector4{}); }
std::shared_ptr<Texture> ShaderProperties::GetTexture(int id) const {
    return Lookup(textures_, id, std::shared_ptr<Texture>());
}

bool ShaderProperties::HasProperty(int id) const {
    // Counts entries, not values: a texture set to null still makes the property present.
    return floats_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id);
}

Vector4 ShaderProperties::TilingOffset(const std::string& n) const {
    return Lookup(vectors_, Shader::PropertyToID(n + "_ST"), Vector4{1, 1, 0, 0});
}

void ShaderProperties::SetTextureOffset(const std::string& n, Vector2 offset) {
    Vector4 st = TilingOffset(n);
    SetVector(n + "_ST", {st.x, st.y, offset.x, offset.y});
}

void ShaderProperties::SetTextureScale(const std::string& n, Vector2 scale) {
    Vector4 st = TilingOffset(n);
    SetVector(n + "_ST", {scale.x, scale.y, st.z, st.w});
}

Vector2 ShaderProperties::GetTextureOffset(const std::string& n) const {
    Vector4 st = TilingOffset(n);
    return {st.z, st.w};
}

Vector2 ShaderProperties::GetTextureScale(const std::string& n) const {
    Vector4 st = TilingOffset(n);
    return {st.x, st.y};
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Assigning through the base type leaves name, shader and renderQueue alone. The maps are
    // replaced, not merged, so a value that other lacks is gone here too. Textures are shared, not
    // duplicated.
    static_cast<ShaderProperties&>(*this) = other;
    keywords_ = other.keywords_;
}

}  // namespace eng
