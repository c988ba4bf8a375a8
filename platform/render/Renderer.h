#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {

// Anything a camera draws. Headless, a renderer is the state that would be drawn: whether it is
// on, its materials, its per-renderer shader values and its draw order.
class Renderer : public Component {
public:
    bool enabled = true;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its first material, made on first use, so that changing it
    // changes no other renderer. A renderer without a material gets a new default one.
    Material* material();
    std::vector<Material*> materials();  // own copies of every slot
    // Puts m in the first slot as this renderer's own material (no copy is made of it).
    void SetMaterial(std::shared_ptr<Material> m);

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    int propertyBlockWrites() const { return blockWrites_; }

    // The world-space box it covers (a point at its position when it has no geometry).
    virtual Bounds bounds() const;
    // Active, enabled and on one of the mask's layers.
    bool IsDrawnBy(int cullingMask) const;

private:
    Material* OwnSlot(size_t i);
    std::vector<std::weak_ptr<Material>> ownCopies_;  // weak, so a freed address is never taken for one
    MaterialPropertyBlock block_;
    int blockWrites_ = 0;
};

// Holds the mesh that the renderer beside it draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own mesh: a copy of the shared one made on first use, or a new empty one.
    Mesh* mesh();
    // Puts m in place as this filter's own mesh (no copy is made of it).
    void SetMesh(std::shared_ptr<Mesh> m);

private:
    std::weak_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // sprite name; empty for none
    Color color = Color::white();
    bool flipX = false, flipY = false;
};

// A strip through a list of points.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f, endWidth = 1.0f, widthMultiplier = 1.0f;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    // Indices outside the list are logged and ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
    const std::vector<Vector3>& positions() const { return positions_; }
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_{Vector3{0, 0, 0}, Vector3{0, 0, 1}};
};

}  // namespace eng
