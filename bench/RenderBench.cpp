// Drawing a battle's crowd: 40 skinned zombies of 11 bones (a box a bone), lit, in fog, at
// 1280x720 offscreen. A frame is the whole loop plus glFinish, so the time includes the GPU's
// (llvmpipe's, on CI) work; the null-backend case is what a headless run pays for drawing.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

constexpr int kZombies = 40;
constexpr int kBones = 11;

// One row of the skeleton table. The parent is an index into the same table, or -1 for the bone
// that hangs on the zombie's root. A parent must come before its children, because BuildCrowd
// looks it up among the bones already made. The offset is in the parent's frame, and the size is
// that of the bone's box.
struct BonePlace {
    int parent;
    Vector3 offset;
    Vector3 size;
};

// Hips, spine, head, two arms and two legs of two bones each.
const BonePlace kSkeleton[kBones] = {
    {-1, {0, 1.0f, 0}, {0.4f, 0.25f, 0.25f}},   {0, {0, 0.3f, 0}, {0.45f, 0.5f, 0.25f}},
    {1, {0, 0.45f, 0}, {0.25f, 0.25f, 0.25f}},  {1, {-0.3f, 0.2f, 0}, {0.12f, 0.3f, 0.12f}},
    {3, {0, -0.3f, 0}, {0.1f, 0.3f, 0.1f}},     {1, {0.3f, 0.2f, 0}, {0.12f, 0.3f, 0.12f}},
    {5, {0, -0.3f, 0}, {0.1f, 0.3f, 0.1f}},     {0, {-0.12f, -0.1f, 0}, {0.15f, 0.4f, 0.15f}},
    {7, {0, -0.4f, 0}, {0.12f, 0.4f, 0.12f}},   {0, {0.12f, -0.1f, 0}, {0.15f, 0.4f, 0.15f}},
    {9, {0, -0.4f, 0}, {0.12f, 0.4f, 0.12f}},
};

// Holds the bones in table order, so that index b means the same bone here, in the mesh's weights
// and in its bindposes. The pointers do not own the transforms.
struct Zombie {
    std::vector<Transform*> bones;
};

// Joins the eleven boxes into one mesh, with vertices in world space as the bones stand at the
// call. Each zombie therefore needs its own mesh, built after its bones are placed and before
// Swing first turns them.
std::shared_ptr<Mesh> BuildBody(const std::vector<Transform*>& bones) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    std::vector<int> triangles;
    std::vector<Matrix4x4> bindposes;
    for (int b = 0; b < kBones; ++b) {
        const auto box = Primitives::MakeBox(kSkeleton[b].size);
        const Matrix4x4& place = bones[static_cast<size_t>(b)]->localToWorldMatrix();
        const int base = static_cast<int>(vertices.size());
        for (int v = 0; v < box->vertexCount(); ++v) {
            // The box is lowered by half its height, 0.2 for a thigh of 0.4, so that it hangs from
            // the joint and swings about its top.
            vertices.push_back(place.MultiplyPoint3x4(box->vertices()[static_cast<size_t>(v)] - Vector3(0, kSkeleton[b].size.y * 0.5f, 0)));
            // Normals are copied without turning them. That holds because no root or bone has been
            // rotated when the mesh is built.
            normals.push_back(box->normals()[static_cast<size_t>(v)]);
            colors.push_back(Color(0.35f + 0.05f * static_cast<float>(b % 3), 0.5f, 0.3f));
            BoneWeight weight;
            weight.boneIndex0 = b;
            // Each vertex follows a single bone at full weight, so the boxes move rigidly and do
            // not bend at the joints.
            weight.weight0 = 1.0f;
            weights.push_back(weight);
        }
        for (const int index : box->triangles()) {
            // A box's indices count from 0, so they are moved up by the number of vertices already
            // in the mesh.
            triangles.push_back(base + index);
        }
        // The inverse of the same matrix that placed the vertices: in the building pose the two
        // cancel, and skinning leaves the mesh where it was built.
        bindposes.push_back(place.inverse());
    }
    auto mesh = Mesh::Create("Zombie");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(std::move(bindposes));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::vector<Zombie> BuildCrowd(SkinningMode mode) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({0, 4, -14});
    eye->transform().LookAt({0, 0.5f, 6});
    eye->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({45, 30, 0});
    RenderSettings::SetFog(true);
    auto material = Material::Create("Lit");
    std::vector<Zombie> crowd(kZombies);
    for (int z = 0; z < kZombies; ++z) {
        GameObject* root = GameObject::Create("Zombie" + std::to_string(z));
        // Eight to a row, centred on x 0: x runs from -5.6 to 5.6, and zombie 10 stands at x -2.4,
        // z 2.5.
        root->transform().SetPosition({static_cast<float>(z % 8) * 1.6f - 5.6f, 0, static_cast<float>(z / 8) * 2.5f});
        for (int b = 0; b < kBones; ++b) {
            Transform& bone = GameObject::Create("B" + std::to_string(b))->transform();
            Transform* parent = kSkeleton[b].parent < 0 ? &root->transform() : crowd[static_cast<size_t>(z)].bones[static_cast<size_t>(kSkeleton[b].parent)];
            bone.SetParent(parent, false);
            bone.SetLocalPosition(kSkeleton[b].offset);
            crowd[static_cast<size_t>(z)].bones.push_back(&bone);
        }
        auto* skin = root->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(BuildBody(crowd[static_cast<size_t>(z)].bones));
        skin->SetBones(crowd[static_cast<size_t>(z)].bones);
        skin->SetSharedMaterial(material);
        skin->SetSkinning(mode);
    }
    return crowd;
}

// Starts at bone 3, so hips, spine and head keep still while arms and legs swing up to 35 degrees
// either way about x. The zombie and bone numbers shift the phase, so the crowd does not move in
// step.
void Swing(std::vector<Zombie>& crowd, float t) {
    for (size_t z = 0; z < crowd.size(); ++z) {
        const float phase = t * 6.0f + static_cast<float>(z);
        for (int b = 3; b < kBones; ++b) {
            crowd[z].bones[static_cast<size_t>(b)]->SetLocalEulerAngles({std::sin(phase + static_cast<float>(b)) * 35.0f, 0, 0});
        }
    }
}

// The context is made before the scene and released after Application::Reset, so it outlives
// everything drawn with it. Without gpu no context is made at all.
void RunCrowd(benchmark::State& state, SkinningMode mode, bool gpu) {
    Application::Reset();
    Screen::SetResolution(1280, 720);
    std::unique_ptr<OffscreenContext> context;
    if (gpu) {
        context = OffscreenContext::Create();
        if (!context) {
            state.SkipWithError("no OpenGL context");
            return;
        }
    }
    std::vector<Zombie> crowd = BuildCrowd(mode);
    float t = 0.0f;
    for (auto _ : state) {
        // Time moves by a fixed 1/60 s a frame, whatever the frame really took, so each run goes
        // through the same poses.
        t += 1.0f / 60.0f;
        Swing(crowd, t);
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
        if (gpu) {
            // Waits until the GPU has finished the frame; otherwise the time would cover little
            // more than handing over the commands. It needs a current context, hence the test.
            glFinish();
        }
    }
    // Reads the first camera of the last frame, so it must come after at least one frame and
    // before the reset.
    state.counters["items"] = static_cast<double>(Graphics::lastFrame().cameras.front().items.size());
    // The bone pointers are dropped before the reset removes the objects they point to.
    crowd.clear();
    Application::Reset();
    context.reset();
}

void BM_Draw40SkinnedZombies11BonesGpuSkinning(benchmark::State& state) { RunCrowd(state, SkinningMode::Gpu, true); }
void BM_Draw40SkinnedZombies11BonesCpuSkinning(benchmark::State& state) { RunCrowd(state, SkinningMode::Cpu, true); }
void BM_Collect40SkinnedZombiesNullBackend(benchmark::State& state) { RunCrowd(state, SkinningMode::Gpu, false); }

}  // namespace

BENCHMARK(BM_Draw40SkinnedZombies11BonesGpuSkinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw40SkinnedZombies11BonesCpuSkinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Collect40SkinnedZombiesNullBackend)->Unit(benchmark::kMicrosecond);
