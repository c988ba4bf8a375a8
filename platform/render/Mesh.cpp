/*
 * Stores a mesh's vertex attributes and index lists and keeps them consistent with each other.
 * Setters check their input first, then copy it, count the upload and, for vertices and indices,
 * raise the geometry version; refused input leaves the mesh unchanged. Vertices come first,
 * because attribute lengths and indices are checked against the current vertex count. Bounds don't
 * follow the vertices by themselves: RecalculateBounds has to be called after a change.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace eng {
namespace {
// The getters return references, so their answer to a bad sub-mesh or channel must be an object
// that outlives the call.
const std::vector<int> kNoIndices;
const std::vector<Vector2> kNoUVs;

// Line strips and points fall to 1, so a list of any length passes the whole-primitive test in
// SetIndices.
int IndicesPerPrimitive(MeshTopology t) {
    switch (t) {
        case MeshTopology::Triangles: return 3;
        case MeshTopology::Quads: return 4;
        case MeshTopology::Lines: return 2;
        default: return 1;
    }
}

// An empty attribute means the mesh doesn't have it, and it stays empty. Otherwise the list is cut
// or padded with default elements: 4 normals on a mesh that now has 6 vertices gain 2.
template <class T>
void FitLength(std::vector<T>& v, size_t n) {
    if (!v.empty() && v.size() != n) v.resize(n);
}

// Counts the elements of the whole list, even if few of them changed. An empty list still counts
// as one upload of 0 entries.
template <class T>
void Upload(std::vector<T>& to, const std::vector<T>& from, Mesh::Uploads& counter) {
    to = from;
    ++counter.count;
    counter.entries += from.size();
}
}  // namespace

bool Mesh::AttributeFits(size_t size, const char* what) const {
    // Size 0 passes so that a caller can remove an attribute by setting an empty list.
    if (size == 0 || size == vertices_.size()) return true;
    Log::Error("Mesh '" + name + "': " + what + " has " + std::to_string(size) + " entries for " +
               std::to_string(vertices_.size()) + " vertices");
    return false;
}

int Mesh::MaxIndex() const {
    // With no indices the result stays -1, which lets SetVertices accept a list of any length,
    // even an empty one.
    int m = -1;
    for (const auto& s : subMeshes_)
        for (int i : s.indices) m = std::max(m, i);
    return m;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    return channel >= 0 && channel < static_cast<int>(uvs_.size()) ? uvs_[channel] : kNoUVs;
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(colors_.size());
    for (const Color& c : colors_) out.push_back(Color32::From(c));
    return out;
}

bool Mesh::SetVertices(const std::vector<Vector3>& v) {
    // A highest index of 5 needs at least 6 vertices. To shrink a mesh below that, replace the
    // indices or call Clear first.
    if (static_cast<int>(v.size()) <= MaxIndex()) {
        Log::Error("Mesh '" + name + "': " + std::to_string(v.size()) +
                   " vertices are fewer than the indices refer to");
        return false;
    }
    Upload(vertices_, v, uploads_.vertices);
    // The other attributes follow the vertex count, as the device's buffers do.
    FitLength(normals_, v.size());
    for (auto& uv : uvs_) FitLength(uv, v.size());
    FitLength(colors_, v.size());
    ++geometryVersion_;
    return true;
}

bool Mesh::SetNormals(const std::vector<Vector3>& n) {
    if (!AttributeFits(n.size(), "normals")) return false;
    Upload(normals_, n, uploads_.normals);
    return true;
}

bool Mesh::SetUVs(int channel, const std::vector<Vector2>& uv) {
    if (channel < 0 || channel >= static_cast<int>(uvs_.size())) {
        Log::Error("Mesh '" + name + "': no texture-coordinate channel " + std::to_string(channel));
        return false;
    }
    if (!AttributeFits(uv.size(), "uv")) return false;
    Upload(uvs_[channel], uv, uploads_.uvs);
    return true;
}

bool Mesh::SetColors(const std::vector<Color>& c) {
    if (!AttributeFits(c.size(), "colors")) return false;
    Upload(colors_, c, uploads_.colors);
    return true;
}

// Converts and hands over to the other overload, so the length check and the upload count happen
// once, there.
bool Mesh::SetColors(const std::vector<Color32>& c) {
    std::vector<Color> converted;
    converted.reserve(c.size());
    for (const Color32& x : c) converted.push_back(x.ToColor());
    return SetColors(converted);
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, even for a count of 0 or less. Shrinking drops the last
    // sub-meshes with their indices; growing adds empty triangle lists. Neither counts as an
    // upload.
    subMeshes_.resize(static_cast<size_t>(std::max(count, 1)));
    ++geometryVersion_;
}

bool Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    // 7 indices as quads leave a remainder of 3 and are refused; an empty list passes and empties
    // the sub-mesh.
    if (indices.size() % IndicesPerPrimitive(topology) != 0) {
        Log::Error("Mesh '" + name + "': " + std::to_string(indices.size()) + " indices don't make whole primitives");
        return false;
    }
    // The whole list is checked before anything is stored, so a bad index near the end can't leave
    // half a list behind.
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh '" + name + "': index " + std::to_string(i) + " is outside the " +
                       std::to_string(vertexCount()) + " vertices");
            return false;
        }
    subMeshes_[subMesh] = {topology, indices};
    ++uploads_.triangles.count;
    uploads_.triangles.entries += indices.size();
    ++geometryVersion_;
    return true;
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh].indices : kNoIndices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh].topology : MeshTopology::Triangles;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& s : subMeshes_) {
        const auto& ix = s.indices;
        if (s.topology == MeshTopology::Triangles) {
            out.insert(out.end(), ix.begin(), ix.end());
        } else if (s.topology == MeshTopology::Quads) {
            // The quad 0 1 2 3 becomes the triangles 0 1 2 and 0 2 3, which keeps its winding.
            // Sub-meshes of lines or points add nothing.
            for (size_t q = 0; q + 3 < ix.size(); q += 4)
                out.insert(out.end(), {ix[q], ix[q + 1], ix[q + 2], ix[q], ix[q + 2], ix[q + 3]});
        }
    }
    return out;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    auto tris = triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vector3 a = vertices_[tris[t]], b = vertices_[tris[t + 1]], c = vertices_[tris[t + 2]];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal further their way. Swapping b and c would
        // flip the normal.
        Vector3 face = Vector3::Cross(b - a, c - a);
        for (size_t k = 0; k < 3; ++k) n[tris[t + k]] += face;
    }
    for (auto& v : n) v = v.normalized();
    // Goes through the setter, so a recalculation counts as an upload of the normals.
    SetNormals(n);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    for (auto& uv : uvs_) uv.clear();
    colors_.clear();
    // One empty triangle sub-mesh stays, so SetTriangles with its default sub-mesh works once new
    // vertices are set. The upload counts, the name and the dynamic flag are not touched.
    subMeshes_.assign(1, SubMesh{});
    bounds = Bounds();
    ++geometryVersion_;
}

}  // namespace eng
