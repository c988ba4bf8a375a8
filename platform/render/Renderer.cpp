/*
 * Manages which materials and meshes a renderer shares with others and which are its own, and
 * computes world-space bounds. Reading material() or mesh() puts a private copy in place of a
 * shared object on first use, so later edits don't reach its other users. Weak pointers remember
 * which objects are already private, without keeping replaced ones alive. The bounds functions
 * fall back to a point at the object's position when there is no geometry.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Log.h"

namespace eng {

// ---- Renderer ----
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
}

Material* Renderer::OwnSlot(size_t i) {
    auto& slot = sharedMaterials[i];
    std::erase_if(ownCopies_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    // Looks through all private copies, not one per slot, so a copy moved to another slot isn't
    // copied again.
    for (const auto& w : ownCopies_)
        if (slot && w.lock() == slot) return slot.get();
    // An empty slot gets a default material, so callers always receive a pointer. It stays valid
    // while the slot or another owner holds the material.
    auto copy = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
    copy->name = (slot ? slot->name : std::string("Default-Material")) + " (Instance)";
    slot = copy;
    ownCopies_.push_back(copy);
    return copy.get();
}

Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    return OwnSlot(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnSlot(i));
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // Registered as private, so the next material() returns m itself instead of a copy. This has
    // to come before the move, which empties m.
    if (m) ownCopies_.push_back(m);
    SetSharedMaterial(std::move(m));
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // Replaces the whole block: overrides from an earlier block that are missing in this one are
    // gone.
    block_ = block;
    ++blockWrites_;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

bool Renderer::IsDrawnBy(int cullingMask) const {
    const GameObject* go = gameObject();
    // The layer range is tested before the shift, because shifting by a negative amount or by 32
    // and more is undefined. Layer 5 tests the mask bit with value 32.
    return enabled && go->activeInHierarchy() && go->layer >= 0 && go->layer < 32 &&
           (cullingMask & (1 << go->layer)) != 0;
}

// ---- MeshFilter / MeshRenderer ----
Mesh* MeshFilter::mesh() {
    // The null test matters: an expired own_ locks to null and would otherwise equal an empty
    // sharedMesh.
    if (sharedMesh && own_.lock() == sharedMesh) return sharedMesh.get();
    auto copy = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    if (sharedMesh) copy->name = sharedMesh->name + " Instance";
    sharedMesh = copy;
    own_ = copy;
    return copy.get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    own_ = m;
    sharedMesh = std::move(m);
}

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    // Uses the bounds stored in the mesh, so vertex changes show here after RecalculateBounds has
    // run.
    return TransformBounds(filter->sharedMesh->bounds, transform()->localToWorldMatrix());
}

// ---- LineRenderer ----
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " is outside the " +
                   std::to_string(positionCount()) + " positions");
        return;
    }
    positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vector3{};
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    Matrix4x4 m = useWorldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
    // Starts as a zero-size box at the first point, so the origin isn't drawn in. Local positions
    // are transformed before they are added, which keeps the box tight under rotation.
    Bounds b(m.MultiplyPoint(positions_[0]), Vector3::zero());
    for (const auto& p : positions_) b.Encapsulate(m.MultiplyPoint(p));
    return b;
}

}  // namespace eng
