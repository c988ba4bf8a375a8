#pragma once
#include "platform/engine/GameObject.h"
#include "platform/render/LayerMask.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light's settings (headless nothing is lit). A directional light shines along its
// transform's forward axis.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    int cullingMask = LayerMask::Everything;
    LightShadows shadows = LightShadows::None;
};

// The scene's lighting settings.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color c);
};

}  // namespace eng
