#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// A dauber model's flag: a copy of its mesh whose vertices wander towards random offsets from
// where they started, with new offsets every changeCount + 1 frames.
class SpecialDauber_Flag : public eng::Behaviour {
public:
    eng::Ref<eng::MeshFilter> originalMF;
    eng::Ref<eng::MeshFilter> copyMF;
    // Offset range per axis: x is the least, y the most.
    eng::Vector2 dx, dy, dz;
    float moveSpeed = 1;
    int changeCount = 30;
    std::shared_ptr<eng::Mesh> originalMesh;
    std::shared_ptr<eng::Mesh> copyMesh;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector3> initialVertices;
    std::vector<eng::Vector3> toVertices;
    int counter = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
