/*
 * Makes a flag flutter by moving the vertices of a private mesh copy. Start takes the copy and the
 * rest positions; Update picks targets, steps towards them and uploads the result.
 */
#include "bingo/SpecialDauber_Flag.h"

#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"

namespace {
eng::Vector3 MoveTowards(eng::Vector3 from, eng::Vector3 to, float maxStep) {
    const eng::Vector3 d = to - from;
    const float dist = d.magnitude();
    // Returning the target avoids overshooting it and dividing by zero. From 0 to 10 with a step
    // of 4, the results are 4, 8 and 10.
    if (dist <= maxStep || dist == 0) return to;
    return from + d * (maxStep / dist);
}
float RandIn(eng::Vector2 range) { return KXRandom::RandBetweenFloat(range.x, range.y); }
}  // namespace

void SpecialDauber_Flag::Start() {
    originalMesh = originalMF ? originalMF->sharedMesh : nullptr;
    if (!originalMesh) return;  // a model without its flag mesh shows it still
    copyMesh = std::make_shared<eng::Mesh>(*originalMesh);
    copyMesh->MarkDynamic();
    if (copyMF) copyMF->SetMesh(copyMesh);
    vertices = initialVertices = toVertices = copyMesh->vertices();
}

void SpecialDauber_Flag::Update() {
    if (!copyMesh) return;
    if (--counter < 0) {
        for (size_t i = 0; i < toVertices.size(); ++i) {
            const float x = RandIn(dx);
            const float y = RandIn(dy);
            const float z = RandIn(dz);
            // Offsets start from the rest position, not the current one, so the flag cannot drift
            // away.
            toVertices[i] = initialVertices[i] + eng::Vector3{x, y, z};
        }
        counter = changeCount;
    }
    const float step = moveSpeed * eng::Time::deltaTime();
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = MoveTowards(vertices[i], toVertices[i], step);
    copyMesh->SetVertices(vertices);
}

void SpecialDauber_Flag::OnDestroy() {
    // A mesh assigned by someone else in the meantime is left alone.
    if (copyMF && copyMF->sharedMesh == copyMesh) copyMF->sharedMesh.reset();
    copyMesh.reset();
}
