/*
 * Stores a mesh's vertex arrays and per-submesh index lists, and derives normals and bounds from
 * them. Vertices go in first, because the setters measure the other per-vertex arrays and the
 * triangle indices against them. Setters, recalculations and Clear end in Touch, which raises the
 * version that backends compare with what they uploaded. The Edit accessors raise it too but hand
 * out the arrays themselves, leaving the checks to the caller.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

// Written out because the unique_ptr to backend data cannot be copied. The copy's version starts
// at 0. A new data member has to be added here and in operator= as well.
Mesh::Mesh(const Mesh& other)
    : meshName(other.meshName),
      positions(other.positions),
      vertexNormals(other.vertexNormals),
      vertexTangents(other.vertexTangents),
      uv0(other.uv0),
      uv1(other.uv1),
      vertexColors(other.vertexColors),
      weights(other.weights),
      bindPoses(other.bindPoses),
      submeshes(other.submeshes),
      box(other.box) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        meshName = other.meshName;
        positions = other.positions;
        vertexNormals = other.vertexNormals;
        vertexTangents = other.vertexTangents;
        uv0 = other.uv0;
        uv1 = other.uv1;
        vertexColors = other.vertexColors;
        weights = other.weights;
        bindPoses = other.bindPoses;
        submeshes = other.submeshes;
        box = other.box;
        // The target keeps its own backend data and counts its own version up instead of taking
        // the other's, so the assignment shows as a change.
        Touch();
    }
    return *this;
}

template <class T>
void Mesh::CheckLength(const std::vector<T>& values, const char* what) const {
    // An empty array passes, which is how an optional one is removed. With 4 vertices, 0 or 4
    // normals are accepted and 3 throw, before the setter has changed anything.
    if (!values.empty() && values.size() != positions.size()) {
        throw std::invalid_argument(std::string("Mesh '") + meshName + "': " + what + " has " +
                                    std::to_string(values.size()) + " entries for " +
                                    std::to_string(positions.size()) + " vertices");
    }
}

void Mesh::SetVertices(std::vector<Vector3> values) {
    positions = std::move(values);
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    CheckLength(values, "normals");
    vertexNormals = std::move(values);
    Touch();
}

void Mesh::SetTangents(std::vector<Vector4> values) {
    CheckLength(values, "tangents");
    vertexTangents = std::move(values);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> values) {
    CheckLength(values, "uv");
    uv0 = std::move(values);
    Touch();
}

void Mesh::SetUV2(std::vector<Vector2> values) {
    CheckLength(values, "uv2");
    uv1 = std::move(values);
    Touch();
}

void Mesh::SetColors(std::vector<Color> values) {
    CheckLength(values, "colors");
    vertexColors = std::move(values);
    Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> values) {
    CheckLength(values, "boneWeights");
    weights = std::move(values);
    Touch();
}

// Bind poses go by bone, not by vertex, so their number is not compared with the vertex count.
void Mesh::SetBindposes(std::vector<Matrix4x4> values) {
    bindPoses = std::move(values);
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        throw std::out_of_range("Mesh: negative submesh count");
    }
    submeshes.resize(static_cast<size_t>(count));
    Touch();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& list : submeshes) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

void Mesh::SetTriangles(std::vector<int> indices, int submesh) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh '" + meshName + "': the triangle list's length is not a multiple of 3");
    }
    // Indices are checked before anything is stored, so a bad one leaves the old triangles in
    // place. With 4 vertices the valid range is 0 to 3; with none, even index 0 throws.
    for (const int index : indices) {
        if (index < 0 || index >= vertexCount()) {
            throw std::out_of_range("Mesh '" + meshName + "': triangle index " + std::to_string(index) +
                                    " is out of the " + std::to_string(vertexCount()) + " vertices");
        }
    }
    // Submesh 0 is made on demand; a higher one must first exist through SetSubMeshCount.
    if (submeshes.empty() && submesh == 0) {
        submeshes.resize(1);
    }
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw std::out_of_range("Mesh '" + meshName + "': no submesh " + std::to_string(submesh));
    }
    submeshes[static_cast<size_t>(submesh)] = std::move(indices);
    // Like the editor: setting triangles refits the bounds.
    RecalculateBounds();
    Touch();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw std::out_of_range("Mesh '" + meshName + "': no submesh " + std::to_string(submesh));
    }
    return submeshes[static_cast<size_t>(submesh)];
}

std::vector<int>& Mesh::EditTriangles(int submesh) {
    if (submeshes.empty() && submesh == 0) {
        submeshes.resize(1);
    }
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw std::out_of_range("Mesh '" + meshName + "': no submesh " + std::to_string(submesh));
    }
    // The version rises now, before the caller writes, and later writes through the reference go
    // unnoticed. Fetch the list again for each round of edits. Indices written this way are not
    // checked, and the bounds are not refitted.
    Touch();
    return submeshes[static_cast<size_t>(submesh)];
}

void Mesh::RecalculateNormals() {
    // One sum per vertex, starting at zero, so triangles that share a vertex add up there. Faces
    // of area 1 and 3 add vectors of length 2 and 6, so the second pulls the normal three times as
    // hard.
    std::vector<Vector3> sums(positions.size());
    for (const auto& list : submeshes) {
        // Adding to i avoids the unsigned wrap that size() - 2 would have on an empty list. A list
        // of 7 indices yields two triangles and its last index is skipped.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3& a = positions[static_cast<size_t>(list[i])];
            const Vector3& b = positions[static_cast<size_t>(list[i + 1])];
            const Vector3& c = positions[static_cast<size_t>(list[i + 2])];
            // Clockwise front faces: this cross product points out of the front, its length
            // twice the area, which weights bigger faces more.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            for (size_t k = 0; k < 3; ++k) {
                sums[static_cast<size_t>(list[i + k])] += face;
            }
        }
    }
    for (Vector3& normal : sums) {
        normal = normal.normalized();
    }
    vertexNormals = std::move(sums);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        box = Bounds();
    } else {
        // Starts from a real vertex, not from zero, so the box doesn't stretch to the origin: x
        // values 5 and 7 give 5 to 7, not 0 to 7. Vertices that no triangle uses count too.
        Vector3 lo = positions.front();
        Vector3 hi = positions.front();
        for (const Vector3& p : positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        box.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::Clear() {
    positions.clear();
    vertexNormals.clear();
    vertexTangents.clear();
    uv0.clear();
    uv1.clear();
    vertexColors.clear();
    weights.clear();
    bindPoses.clear();
    submeshes.clear();
    box = Bounds();
    // The name and backend data stay, and the version keeps rising instead of restarting, so the
    // emptied mesh differs from the last upload.
    Touch();
}

}  // namespace engine
