#pragma once
// Triangle geometry: vertex arrays of equal length, index lists per submesh, and the skinning
// data. Front faces wind clockwise as seen from the front (left-handed world).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/GpuResource.h"

namespace engine {

// Up to four bones move a vertex; weights add up to one.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : meshName(std::move(name)) {}
    // A copy has every array of the original and no backend data.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    static std::shared_ptr<Mesh> Create(std::string name = {}) { return std::make_shared<Mesh>(std::move(name)); }

    const std::string& name() const { return meshName; }
    void SetName(std::string value) { meshName = std::move(value); }

    int vertexCount() const { return static_cast<int>(positions.size()); }
    const std::vector<Vector3>& vertices() const { return positions; }
    // Optional arrays (normals, uv, colours...) must match the vertex count when set.
    void SetVertices(std::vector<Vector3> values);
    const std::vector<Vector3>& normals() const { return vertexNormals; }
    void SetNormals(std::vector<Vector3> values);
    const std::vector<Vector4>& tangents() const { return vertexTangents; }
    void SetTangents(std::vector<Vector4> values);
    const std::vector<Vector2>& uv() const { return uv0; }
    void SetUV(std::vector<Vector2> values);
    const std::vector<Vector2>& uv2() const { return uv1; }
    void SetUV2(std::vector<Vector2> values);
    const std::vector<Color>& colors() const { return vertexColors; }
    void SetColors(std::vector<Color> values);
    const std::vector<BoneWeight>& boneWeights() const { return weights; }
    void SetBoneWeights(std::vector<BoneWeight> values);
    const std::vector<Matrix4x4>& bindposes() const { return bindPoses; }
    void SetBindposes(std::vector<Matrix4x4> values);

    int subMeshCount() const { return static_cast<int>(submeshes.size()); }
    // Growing adds empty submeshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    // Every submesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Replaces all submeshes with one.
    void SetTriangles(std::vector<int> indices) { SetTriangles(std::move(indices), 0); }
    // Throws std::out_of_range for a bad submesh or an index past the vertices, and
    // std::invalid_argument when the count is not a multiple of three.
    void SetTriangles(std::vector<int> indices, int submesh);
    const std::vector<int>& GetTriangles(int submesh) const;

    // Area-weighted smooth normals over shared vertices.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return box; }
    void SetBounds(const Bounds& value) { box = value; }

    // Geometry rebuilt every frame (particles, lines) is filled in place, keeping the arrays'
    // capacity; the caller keeps the lengths equal. Each bumps the version.
    std::vector<Vector3>& EditVertices() { Touch(); return positions; }
    std::vector<Vector3>& EditNormals() { Touch(); return vertexNormals; }
    std::vector<Vector2>& EditUV() { Touch(); return uv0; }
    std::vector<Color>& EditColors() { Touch(); return vertexColors; }
    std::vector<int>& EditTriangles(int submesh);

    // Drops every array and submesh.
    void Clear();
    // Bumped on every change, so that backends upload only what changed.
    uint64_t version() const { return changeVersion; }
    // For backends.
    GpuResource* gpu() const { return gpuData.get(); }
    void SetGpu(std::unique_ptr<GpuResource> data) const { gpuData = std::move(data); }

private:
    template <class T>
    void CheckLength(const std::vector<T>& values, const char* what) const;
    void Touch() { ++changeVersion; }

    std::string meshName;
    std::vector<Vector3> positions;
    std::vector<Vector3> vertexNormals;
    std::vector<Vector4> vertexTangents;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<Color> vertexColors;
    std::vector<BoneWeight> weights;
    std::vector<Matrix4x4> bindPoses;
    std::vector<std::vector<int>> submeshes;
    Bounds box;
    uint64_t changeVersion = 0;
    mutable std::unique_ptr<GpuResource> gpuData;
};

}  // namespace engine
