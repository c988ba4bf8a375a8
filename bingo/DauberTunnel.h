#pragma once
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// A dauber model's tube, built when its screen starts: rings of vertices that bend upwards as the
// tube goes deeper.
class DauberTunnel : public eng::Behaviour {
public:
    eng::Ref<eng::MeshFilter> mf;
    int numSegsZ = 10;       // rings
    int numSegsCircle = 12;  // vertices per ring
    float radius = 1;
    float segZDist = 1;
    float yoffPerZSegVel = 0;
    float yoffPerZSegAcc = 0;
    std::shared_ptr<eng::Mesh> m;

    void Start() override;
    void OnDestroy() override;

    // The tube's mesh: numSegsZ x numSegsCircle vertices, one quad per vertex of every ring but the last.
    static std::shared_ptr<eng::Mesh> BuildMesh(int rings, int perRing, float radius, float zDist, float yVel,
                                                float yAcc);
};
