#pragma once
// A mesh bent by bones. The bones are transforms anywhere in the scene (another object's
// skeleton too); vertex i follows its bones' pose relative to the mesh's bind poses.
// Skinning runs on the GPU (up to kMaxGpuBones bones) or on the CPU.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SkinningMode { Gpu, Cpu };

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int kMaxGpuBones = 64;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    // Bone i moves the vertices weighted to index i; a destroyed bone reads as nullptr.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& values);
    Transform* rootBone() const { return root.Get(); }
    void SetRootBone(Transform* value) { root = value; }

    SkinningMode skinning() const { return mode; }
    void SetSkinning(SkinningMode value) { mode = value; }
    bool updateWhenOffscreen() const { return offscreenUpdate; }
    void SetUpdateWhenOffscreen(bool value) { offscreenUpdate = value; }

    // The posed mesh, in this renderer's local space.
    void BakeMesh(Mesh& out) const;
    // Bone i's matrix: bone to world × bind pose i. A missing bone stands at this renderer.
    void ComputeSkinMatrices(std::vector<Matrix4x4>& out) const;

    Bounds bounds() const override;

protected:
    void AppendDrawItems(DrawList& list) override;

private:
    // Skins into world space.
    void SkinVertices(const std::vector<Matrix4x4>& skin, std::vector<Vector3>& positions,
                      std::vector<Vector3>& normals) const;

    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<Transform>> boneRefs;
    Ref<Transform> root;
    SkinningMode mode = SkinningMode::Gpu;
    bool offscreenUpdate = false;
    std::vector<Matrix4x4> skinMatrices;
    std::unique_ptr<Mesh> cpuSkinned;
    const Mesh* cpuSource = nullptr;
    uint64_t cpuSourceVersion = 0;
};

}  // namespace engine
