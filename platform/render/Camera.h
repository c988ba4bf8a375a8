#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Geometry.h"
#include "platform/render/LayerMask.h"
#include "platform/render/RenderTexture.h"

namespace eng {

class Renderer;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Looks along its transform's forward axis. A camera that is on renders once per frame (after
// LateUpdate); one that is off renders only when asked. Headless a render counts and, into a
// target texture, leaves the background colour as the texture's contents.
class Camera : public Behaviour {
public:
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen
    int cullingMask = LayerMask::Everything;
    float depth = 0;  // cameras render in rising depth
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f, farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // viewport within the target
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0};

    ~Camera() override;

    void Render();
    int renderCount() const { return renderCount_; }
    // What a render draws: renderers that are on, in active objects, on the culling mask's layers.
    std::vector<Renderer*> VisibleRenderers() const;

    // Size of the viewport in pixels of the target (or the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Screen points are in pixels from the bottom left; viewport points in 0..1. The z of either
    // is the distance in front of the camera along its forward axis.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    // The first camera that is on and tagged "MainCamera".
    static Camera* main();
    // The cameras that are on, in active objects, in rising depth.
    static std::vector<Camera*> allCameras();

protected:
    void OnAttached() override;

private:
    // Half the view's width and height at distance z.
    Vector2 HalfExtentsAt(float z) const;
    int renderCount_ = 0;
};

}  // namespace eng
