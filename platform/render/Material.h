#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace eng {

class Shader {
public:
    // One id per property name for the whole run ("_MainTex" always has the same id).
    static int PropertyToID(const std::string& name);
    static std::string IDToPropertyName(int id);  // empty when unknown
};

// Named shader values (floats, colours, vectors, textures) by property name or id. A texture's
// tiling and offset live in the vector "<name>_ST" (scale x, scale y, offset x, offset y).
class ShaderProperties {
public:
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(const std::string& n, float v) { SetFloat(Shader::PropertyToID(n), v); }
    void SetInt(const std::string& n, int v) { SetFloat(n, static_cast<float>(v)); }
    void SetColor(int id, Color c) { colors_[id] = c; }
    void SetColor(const std::string& n, Color c) { SetColor(Shader::PropertyToID(n), c); }
    void SetVector(int id, Vector4 v) { vectors_[id] = v; }
    void SetVector(const std::string& n, Vector4 v) { SetVector(Shader::PropertyToID(n), v); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
    void SetTexture(const std::string& n, std::shared_ptr<Texture> t) {
        SetTexture(Shader::PropertyToID(n), std::move(t));
    }
    void SetTextureOffset(const std::string& n, Vector2 offset);
    void SetTextureScale(const std::string& n, Vector2 scale);

    // Unset values read as 0, clear black, the zero vector, no texture, offset 0 and scale 1.
    float GetFloat(int id) const;
    float GetFloat(const std::string& n) const { return GetFloat(Shader::PropertyToID(n)); }
    int GetInt(const std::string& n) const { return static_cast<int>(GetFloat(n)); }
    Color GetColor(int id) const;
    Color GetColor(const std::string& n) const { return GetColor(Shader::PropertyToID(n)); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(const std::string& n) const { return GetVector(Shader::PropertyToID(n)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(const std::string& n) const { return GetTexture(Shader::PropertyToID(n)); }
    Vector2 GetTextureOffset(const std::string& n) const;
    Vector2 GetTextureScale(const std::string& n) const;

    bool HasProperty(int id) const;
    bool HasProperty(const std::string& n) const { return HasProperty(Shader::PropertyToID(n)); }
    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear() { *this = ShaderProperties(); }

private:
    Vector4 TilingOffset(const std::string& n) const;
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, std::shared_ptr<Texture>> textures_;
};

// A shader with its values. Headless nothing is drawn; the game reads back what it set.
// Materials are shared: hold them in a std::shared_ptr and copy with std::make_shared<Material>(other).
class Material : public ShaderProperties {
public:
    Material() { SetColor("_Color", Color::white()); }
    explicit Material(std::string shaderName) : Material() { shader = std::move(shaderName); }

    std::string name;
    std::string shader = "Standard";
    int renderQueue = 2000;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { ShaderProperties::SetColor("_Color", c); }
    using ShaderProperties::SetColor;
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

    // Takes the other material's values and keywords; keeps this one's name.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    std::set<std::string> keywords_;
};

// Per-renderer overrides of shader values, written to a renderer without copying its material.
class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace eng
