#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Texture.h"

namespace eng {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

// A run-time mesh. Each Set* call is one upload of that attribute to the device; the mesh counts
// them per attribute so that callers can show they upload only what changed. An upload that
// doesn't fit the mesh (attribute arrays of another length than the vertices, indices outside
// them) is refused with a log line and not counted.
class Mesh {
public:
    struct Uploads {
        int count = 0;
        size_t entries = 0;  // elements sent, over all uploads
    };
    struct UploadCounts {
        Uploads vertices, normals, uvs, colors, triangles;
    };

    std::string name;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uvs_[0]; }
    const std::vector<Vector2>& GetUVs(int channel) const;
    const std::vector<Color>& colors() const { return colors_; }
    std::vector<Color32> colors32() const;

    bool SetVertices(const std::vector<Vector3>& v);
    bool SetNormals(const std::vector<Vector3>& n);
    bool SetUVs(int channel, const std::vector<Vector2>& uv);
    bool SetColors(const std::vector<Color>& c);
    bool SetColors(const std::vector<Color32>& c);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    bool SetTriangles(const std::vector<int>& triangles, int subMesh = 0) {
        return SetIndices(triangles, MeshTopology::Triangles, subMesh);
    }
    bool SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh = 0);
    const std::vector<int>& GetIndices(int subMesh = 0) const;
    MeshTopology GetTopology(int subMesh = 0) const;
    // The triangles of every triangle sub-mesh, in order (quads count as two triangles each).
    std::vector<int> triangles() const;

    void RecalculateNormals();
    void RecalculateBounds();
    Bounds bounds;

    // Marks the mesh as updated often (the device keeps it in memory it can rewrite cheaply).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Empties every attribute and sub-mesh; counts are kept.
    void Clear();

    const UploadCounts& uploads() const { return uploads_; }
    void ResetUploadCounts() { uploads_ = {}; }
    // Goes up with every change of the geometry (vertices or indices).
    uint64_t geometryVersion() const { return geometryVersion_; }

private:
    struct SubMesh {
        MeshTopology topology = MeshTopology::Triangles;
        std::vector<int> indices;
    };
    bool AttributeFits(size_t size, const char* what) const;
    int MaxIndex() const;

    std::vector<Vector3> vertices_, normals_;
    std::array<std::vector<Vector2>, 4> uvs_;
    std::vector<Color> colors_;
    std::vector<SubMesh> subMeshes_{1};
    bool dynamic_ = false;
    UploadCounts uploads_;
    uint64_t geometryVersion_ = 0;
};

}  // namespace eng
