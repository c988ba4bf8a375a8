/*
 * Builds a bending tube as a quad mesh and hands it to the mesh filter. Start builds it from the
 * component's fields, and OnDestroy gives up the same mesh again.
 */
#include "bingo/DauberTunnel.h"

#include <cmath>
#include <vector>

void DauberTunnel::Start() {
    m = BuildMesh(numSegsZ, numSegsCircle, radius, segZDist, yoffPerZSegVel, yoffPerZSegAcc);
    if (mf) mf->SetMesh(m);
}

void DauberTunnel::OnDestroy() {
    // The filter is cleared only while it still holds this tube; a mesh put there since is left
    // alone.
    if (mf && mf->sharedMesh == m) mf->sharedMesh.reset();
    m.reset();
}

std::shared_ptr<eng::Mesh> DauberTunnel::BuildMesh(int rings, int perRing, float radius, float zDist, float yVel,
                                                   float yAcc) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "DauberTunnel";
    // Without a ring or a vertex there is nothing to divide by below, so the mesh stays empty.
    if (rings < 1 || perRing < 1) return mesh;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uvs;
    vertices.reserve(static_cast<size_t>(rings * perRing));
    uvs.reserve(vertices.capacity());
    float y = 0, v = yVel;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < perRing; ++j) {
            const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(j) / static_cast<float>(perRing);
            vertices.push_back({std::cos(a) * radius, y + std::sin(a) * radius, zDist * static_cast<float>(i)});
            uvs.push_back({static_cast<float>(i) / static_cast<float>(rings),
                           static_cast<float>(j) / static_cast<float>(perRing)});
        }
        // The rise grows from ring to ring: with yVel 1 and yAcc 0.5 the ring centres lie at 0, 1,
        // 2.5 and 4.5.
        y += v;
        v += yAcc;
    }
    std::vector<int> quads;
    quads.reserve(static_cast<size_t>((rings - 1) * perRing * 4));
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < perRing; ++j) {
            // The last vertex of a ring joins the first, which closes the tube: of 12 vertices, 11
            // pairs with 0.
            const int next = j + 1 < perRing ? j + 1 : 0;
            quads.insert(quads.end(),
                         {i * perRing + j, (i + 1) * perRing + j, (i + 1) * perRing + next, i * perRing + next});
        }
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetIndices(quads, eng::MeshTopology::Quads);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}
