/*
 * Poses a mesh by its bones and submits it for drawing. ComputeSkinMatrices makes one matrix per
 * bind pose; AppendDrawItems then either passes these along with the shared mesh or has
 * SkinVertices write the posed vertices into a private copy. BakeMesh takes the same two steps and
 * brings the result back to local space. Skinned items carry an identity model matrix because the
 * bone matrices already lead to world space.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(boneRefs.size());
    for (const Ref<Transform>& bone : boneRefs) {
        result.push_back(bone.Get());
    }
    return result;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& values) {
    boneRefs.assign(values.begin(), values.end());
}

void SkinnedMeshRenderer::ComputeSkinMatrices(std::vector<Matrix4x4>& out) const {
    // The bind poses set the count, not the bone list: surplus bones are ignored, and a slot
    // without a living bone uses this renderer's transform.
    const size_t count = mesh ? mesh->bindposes().size() : 0;
    out.resize(count);
    const Matrix4x4& fallback = transform().localToWorldMatrix();
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = i < boneRefs.size() ? boneRefs[i].Get() : nullptr;
        // Read right to left: the bind pose takes a vertex from mesh space to bone space, then the
        // bone places it in the world.
        out[i] = (bone ? bone->localToWorldMatrix() : fallback) * mesh->bindposes()[i];
    }
}

void SkinnedMeshRenderer::SkinVertices(const std::vector<Matrix4x4>& skin, std::vector<Vector3>& positions,
                                       std::vector<Vector3>& normals) const {
    const auto& source = mesh->vertices();
    const auto& sourceNormals = mesh->normals();
    const auto& weights = mesh->boneWeights();
    positions.resize(source.size());
    normals.resize(sourceNormals.size());
    const Matrix4x4& fallback = transform().localToWorldMatrix();
    // An index outside the matrices gets the renderer's own transform, which keeps the lookup
    // within the array.
    const auto bone = [&](int index) -> const Matrix4x4& {
        return index >= 0 && static_cast<size_t>(index) < skin.size() ? skin[static_cast<size_t>(index)] : fallback;
    };
    for (size_t v = 0; v < source.size(); ++v) {
        // Vertices past the end of the weights move rigidly with the renderer.
        if (v >= weights.size()) {
            positions[v] = fallback.MultiplyPoint3x4(source[v]);
            if (v < normals.size()) {
                normals[v] = fallback.MultiplyVector(sourceNormals[v]).normalized();
            }
            continue;
        }
        const BoneWeight& w = weights[v];
        const int indices[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float amounts[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector3 position;
        Vector3 normal;
        for (int k = 0; k < 4; ++k) {
            if (amounts[k] == 0.0f) {
                continue;
            }
            const Matrix4x4& m = bone(indices[k]);
            // Weights are used as given and should sum to 1: 0.75 and 0.25 blend two bones, while
            // a sum of 0.5 would pull the vertex halfway to the world origin.
            position += m.MultiplyPoint3x4(source[v]) * amounts[k];
            if (v < normals.size()) {
                normal += m.MultiplyVector(sourceNormals[v]) * amounts[k];
            }
        }
        positions[v] = position;
        if (v < normals.size()) {
            normals[v] = normal.normalized();
        }
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // The full copy supplies the triangles and other data, as only positions, normals and bounds
    // are replaced below.
    out = mesh ? *mesh : Mesh();
    if (!mesh) {
        return;
    }
    std::vector<Matrix4x4> skin;
    ComputeSkinMatrices(skin);
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    SkinVertices(skin, positions, normals);
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    for (Vector3& p : positions) {
        p = toLocal.MultiplyPoint3x4(p);
    }
    for (Vector3& n : normals) {
        n = toLocal.MultiplyVector(n).normalized();
    }
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh) {
        return Renderer::bounds();
    }
    // The mesh's stored box is placed by the root bone if there is one; it is not refitted to the
    // pose.
    const Transform* anchor = root ? root.Get() : &transform();
    return TransformBounds(anchor->localToWorldMatrix(), mesh->bounds());
}

void SkinnedMeshRenderer::AppendDrawItems(DrawList& list) {
    if (!mesh) {
        return;
    }
    const Vector3 center = bounds().center;
    const bool skinned = !mesh->bindposes().empty() && !mesh->boneWeights().empty();
    // Without pixels to draw nobody sees the pose: skip the bone maths.
    if (!skinned || !Graphics::drawsPixels() || !Graphics::backendDrawing()) {
        AddMeshItems(list, *mesh, transform().localToWorldMatrix(), center);
        return;
    }
    // The matrices live in a member because the GPU item points at them; a local vector would be
    // gone once this method returned.
    ComputeSkinMatrices(skinMatrices);
    const int boneCount = static_cast<int>(skinMatrices.size());
    if (mode == SkinningMode::Gpu && boneCount <= kMaxGpuBones) {
        AddMeshItems(list, *mesh, Matrix4x4::identity(), center, skinMatrices.data(), boneCount);
        return;
    }
    // The posed copy follows the shared mesh: a new or edited mesh is copied again.
    if (!cpuSkinned || cpuSource != mesh.get() || cpuSourceVersion != mesh->version()) {
        // Both address and version are checked above, since two different meshes can have equal
        // version numbers.
        cpuSkinned = std::make_unique<Mesh>(*mesh);
        cpuSource = mesh.get();
        cpuSourceVersion = mesh->version();
    }
    // Reads from the shared mesh each time and only writes to the copy, so poses do not build up
    // from frame to frame.
    SkinVertices(skinMatrices, cpuSkinned->EditVertices(), cpuSkinned->EditNormals());
    AddMeshItems(list, *cpuSkinned, Matrix4x4::identity(), center);
}

}  // namespace engine
