#pragma once
#include <memory>

#include "platform/anim/Spline.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

// A map-scene test piece: turned to face the camera and dropped onto the ground below it.
class MapTestCameraFacing : public eng::Behaviour {
public:
    static constexpr float kRayHeight = 10;
    eng::Ref<eng::Camera> cam;

    void Awake() override;
    void DoRaycast();
    void TestRaycast() { DoRaycast(); }
};

// The authored values of a path-mesh test; nothing happens at run time.
class MapTest1 : public eng::Behaviour {
public:
    eng::Ref<eng::Spline> curve;
    std::shared_ptr<eng::Material> pathMaterial;
    float pathWidth = 1, pathHeight = 0.1f, pathYoffset = 0, jitterR = 0;
    int numMeshSegments = 10;
};

// A camera aid for authoring the island map: it removes itself when the game runs.
class Editor_IslandMapCameraHelper : public eng::Behaviour {
public:
    void Awake() override;
};
