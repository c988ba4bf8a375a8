/*
 * Awake gives the object the inverse of the camera's rotation, then drops it onto whatever a
 * downward ray hits; without a hit it stays.
 */
#include "foundation/anim/MapTestCameraFacing.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"

void MapTestCameraFacing::Awake() {
    if (!cam) cam = eng::FindObjectOfType<eng::Camera>();
    if (eng::Camera* c = cam.Get()) transform()->SetRotation(c->transform()->rotation().Inverse());
    DoRaycast();
}

void MapTestCameraFacing::DoRaycast() {
    const eng::Vector3 from = transform()->position() + eng::Vector3{0, kRayHeight, 0};
    if (auto hit = eng::Physics::Raycast(from, eng::Vector3::down())) transform()->SetPosition(hit->point);
}

void Editor_IslandMapCameraHelper::Awake() {
    // Removes just this component, not its object.
    if (eng::Application::isPlaying) eng::Destroy(this);
}
