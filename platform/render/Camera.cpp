/*
 * Maps points between world, viewport and screen space, and picks the cameras that render and the
 * renderers they draw. World and viewport conversions meet in HalfExtentsAt, the half size of the
 * view at a given distance; viewport and screen conversions meet in pixelRect. Cameras join a
 * shared live list when attached, allCameras filters and sorts that list, and both main and the
 * frame's render pass take their order from it.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/LiveList.h"
#include "platform/render/RenderSession.h"
#include "platform/render/Renderer.h"

namespace eng {

// The matching removal is in the destructor, so the list holds no pointer to a destroyed camera.
void Camera::OnAttached() {
    detail::TouchRenderSession();
    detail::LiveList<Camera>::Add(this);
}

Camera::~Camera() { detail::LiveList<Camera>::Remove(this); }

void Camera::Render() {
    ++renderCount_;
    if (!targetTexture) return;
    ++targetTexture->renderCount_;
    // Depth and Nothing keep the contents, so a later camera on the same texture can leave the
    // earlier one's background.
    if (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor)
        targetTexture->contents = Color32::From(backgroundColor);
}

std::vector<Renderer*> Camera::VisibleRenderers() const {
    std::vector<Renderer*> out;
    for (Renderer* r : FindObjectsOfType<Renderer>())
        if (r->IsDrawnBy(cullingMask)) out.push_back(r);
    return out;
}

Rect Camera::pixelRect() const {
    // A rect of {0.5, 0, 0.5, 1} on an 800 x 600 target gives {400, 0, 400, 600}.
    float w = static_cast<float>(targetTexture ? targetTexture->width() : Application::screenWidth);
    float h = static_cast<float>(targetTexture ? targetTexture->height() : Application::screenHeight);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float z) const {
    // In perspective the view grows with z: at 60 degrees and z = 10 the half height is 10 *
    // tan(30°), about 5.77. An orthographic view ignores z.
    float halfH = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = transform()->rotation().Inverse() * (world - transform()->position());
    // A point in the camera's own plane has no perspective place; keep the division finite.
    float z = p.z;
    if (!orthographic && std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
    Vector2 half = HalfExtentsAt(z);
    // With half = {10, 5}, a point at p.x = 5 lands at 0.5 + 5 / 20 = 0.75. The returned z is the
    // real distance, not the nudged one.
    return {0.5f + p.x / (2 * half.x), 0.5f + p.y / (2 * half.y), p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector2 half = HalfExtentsAt(v.z);
    // Undoes WorldToViewportPoint. In perspective, z = 0 makes both halves zero, so every viewport
    // point gives the camera's position.
    Vector3 p{(v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z};
    return transform()->position() + transform()->rotation() * p;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform()->forward());
    // Perspective rays spread from the camera's position but start on the near plane; orthographic
    // rays are parallel.
    return Ray(onNear, onNear - transform()->position());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : detail::LiveList<Camera>::Items())
        if (c->IsAlive() && c->enabled() && c->gameObject()->activeInHierarchy()) out.push_back(c);
    // Stable, so cameras of equal depth stay in creation order; main depends on this order too.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void detail::RenderEnabledCameras() {
    for (Camera* c : Camera::allCameras()) c->Render();
}

}  // namespace eng
