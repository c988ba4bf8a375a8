#pragma once
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

// Lights a preview model through its shaders: every frame each renderer under the object gets the
// light's direction, intensity and colour and the ambient colour, either as authored or, with
// world lighting, copied from the scene's realtime directional light.
class RenderTextureObjMaterialController : public eng::Behaviour {
public:
    static constexpr const char* kRealtimeLightTag = "RealtimeLight";

    eng::Quaternion directionalLightRotation;
    eng::Color directionalLightColor = eng::Color::white();
    float directionalLightIntensity = 0.5f;
    eng::Color ambientLightColor = eng::Color::white();

    std::optional<eng::MaterialPropertyBlock> propBlock;
    eng::Ref<eng::Light> foundLight;
    bool useWorldLighting = false;

    static const int DiffuseDirection;
    static const int DiffuseIntensity;
    static const int DiffuseColor;
    static const int AmbientLightColor;

    std::optional<std::vector<eng::Ref<eng::Renderer>>> renderers;

    void SetWorldLighting(bool use) { useWorldLighting = use; }
    void Update() override;

private:
    bool lookedForLight_ = false;
};
