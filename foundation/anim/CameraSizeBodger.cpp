/*
 * Finds a camera distance by trial: DoTest projects the marker to the screen and shifts the camera
 * along z according to the signs of the result, keeping x and y. Awake and a change of screen size
 * start that search. The remaining methods compute a distance directly from the box's bounds, or
 * just log where the marker or box projects.
 */
#include "foundation/anim/CameraSizeBodger.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"

namespace {
std::string Num(float v) { return std::to_string(v); }

// The marker box's bounds: its renderer's, else a point at its position.
eng::Bounds BoundsOf(const eng::GameObject* box) {
    if (auto* r = box->GetComponent<eng::Renderer>()) return r->bounds();
    return eng::Bounds(box->transform()->position(), {});
}
}  // namespace

void CameraSizeBodger::Awake() {
    // Stored before the search, so the first Update does not repeat its 5000 passes unless the
    // size has changed since.
    oldCScreenWidth = eng::Application::screenWidth;
    oldCScreenHeight = eng::Application::screenHeight;
    DoTest();
}

void CameraSizeBodger::Update() {
    if (eng::Application::screenWidth == oldCScreenWidth && eng::Application::screenHeight == oldCScreenHeight) return;
    oldCScreenWidth = eng::Application::screenWidth;
    oldCScreenHeight = eng::Application::screenHeight;
    DoTest();
}

void CameraSizeBodger::DoTest() {
    eng::Camera* c = cam.Get();
    CameraSizeBodgerObject* marker = testObject.Get();
    if (!c || !marker) return;
    eng::Transform* t = c->transform();
    eng::Vector3 p = t->position();
    // A fixed starting depth makes the result independent of where an earlier search ended. 5000
    // steps of 0.1 can reach about z -600 or 400.
    t->SetPosition({p.x, p.y, -100});
    for (int i = 0; i < kPasses; ++i) {
        const eng::Vector3 s = c->WorldToScreenPoint(marker->transform()->position());
        eng::Vector3 at = t->position();
        // Both coordinates negative puts the marker beyond the corner, so the camera backs off;
        // both positive brings it closer. Near the corner it steps to and fro by 0.1; with mixed
        // signs or a zero it stays put for the remaining passes.
        if (s.x < 0 && s.y < 0)
            at.z -= kStep;
        else if (s.x > 0 && s.y > 0)
            at.z += kStep;
        else
            continue;
        t->SetPosition(at);
    }
}

void CameraSizeBodger::TestNew() {
    eng::Camera* c = cam.Get();
    CameraSizeBodgerObject* marker = testObject.Get();
    if (!c || !marker || !marker->cubeGO) return;
    const eng::Bounds b = BoundsOf(marker->cubeGO.Get());
    const float r = (b.max() - b.center).magnitude();
    const float fov = c->fieldOfView * 3.14159265f / 180.0f;
    // A sphere of radius r touches the view cone at r / sin(fov / 2): r 1 at 60 degrees gives 2,
    // and a near plane of 0.3 makes it 2.3.
    const float dist = r / std::sin(fov / 2) + c->nearClipPlane;
    eng::Vector3 p = c->transform()->position();
    c->transform()->SetPosition({p.x, p.y, -dist});
    eng::Log::Info("dist " + Num(dist) + "   cam " + std::to_string(c->pixelWidth()) + " " +
                   std::to_string(c->pixelHeight()));
    eng::Log::Info("fov " + Num(fov) + "   r " + Num(r) + "   boundsmax " + Num(b.max().x));
}

void CameraSizeBodger::TestNew2() {
    eng::Camera* c = cam.Get();
    CameraSizeBodgerObject* marker = testObject.Get();
    if (!c || !marker || !marker->cubeGO) return;
    const eng::Bounds b = BoundsOf(marker->cubeGO.Get());
    const float m = std::max({b.size().x, b.size().y, b.size().z});
    const float fov = c->fieldOfView * 3.14159265f / 180.0f;
    const float dist = m / std::sin(fov / 2);
    eng::Vector3 p = c->transform()->position();
    c->transform()->SetPosition({p.x, p.y, -dist});
    eng::Log::Info("Radius = " + Num(m) + " dist = " + Num(dist));
}

void CameraSizeBodger::TestNew3() {
    eng::Camera* c = cam.Get();
    CameraSizeBodgerObject* marker = testObject.Get();
    if (!c || !marker || !marker->cubeGO) return;
    // The box passes a side of the view when its centre shows within that side's bound.
    const eng::Vector3 v = c->WorldToViewportPoint(BoundsOf(marker->cubeGO.Get()).center);
    // z is a depth, hence the clip planes as its bounds. With planes at 0.3 and 100, a centre at
    // (0.5, 1.2, 10) fails just index 3.
    const bool passes[6] = {v.x >= 0, v.x <= 1, v.y >= 0, v.y <= 1, v.z >= c->nearClipPlane, v.z <= c->farClipPlane};
    for (int i = 0; i < 6; ++i) eng::Log::Info(std::to_string(i) + ": " + (passes[i] ? "True" : "False"));
}

void CameraSizeBodger::Test1() {
    eng::Camera* c = cam.Get();
    CameraSizeBodgerObject* marker = testObject.Get();
    if (!c || !marker) return;
    const eng::Vector3 v = c->WorldToViewportPoint(marker->transform()->position());
    eng::Log::Info("(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")");
}
