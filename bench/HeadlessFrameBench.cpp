// A headless battle frame's drawing cost: 40 skinned walkers of 11 bones under a lit camera,
// with the null backend, so nothing is drawn. The same skeletons without renderers are the
// baseline: the difference is what collecting draw lists costs a frame that nobody draws; a
// third run reads the lists every frame, as tests do.
// Every heap allocation in the timed frames is counted ("allocs/frame" must stay 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include "bench/CountedAllocations.h"

using holdout::bench::allocations;

using namespace engine;

namespace {

// Measures the time and heap allocations of frames over a crowd of walkers, with or without
// skinned renderers, and with or without reading the draw lists. BuildWalkers makes the scene and
// returns the bones; Walk swings them and runs whole frames, while RenderPhase leaves them still
// and times only Graphics::RenderFrame. Both reset the application first and run at least one
// untimed frame before reading the allocation counter. The bone pointers refer to scene objects,
// so they are dropped before the final reset.
constexpr int kWalkers = 40;
constexpr int kBones = 11;
// Parent index of each bone, -1 for the one hung on the walker's root. A parent must come before
// its children, since BuildWalkers looks it up among the bones already made: bone 4 hangs on 3, 3
// on 1, 1 on 0.
const int kParent[kBones] = {-1, 0, 1, 1, 3, 1, 5, 0, 7, 0, 9};

std::vector<std::vector<Transform*>> BuildWalkers(bool renderers) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({0, 4, -14});
    eye->transform().LookAt({0, 0.5f, 6});
    eye->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({45, 30, 0});
    RenderSettings::SetFog(true);
    auto material = Material::Create("Lit");
    std::vector<std::vector<Transform*>> walkers(kWalkers);
    for (int w = 0; w < kWalkers; ++w) {
        GameObject* root = GameObject::Create("Walker" + std::to_string(w));
        // Eight walkers to a row, five rows: walker 0 stands at x -5.6, z 0, and walker 39 at x
        // 5.6 (7 * 1.6 - 5.6), z 10.
        root->transform().SetPosition({static_cast<float>(w % 8) * 1.6f - 5.6f, 0, static_cast<float>(w / 8) * 2.5f});
        std::vector<Transform*>& bones = walkers[static_cast<size_t>(w)];
        for (int b = 0; b < kBones; ++b) {
            Transform& bone = GameObject::Create("B" + std::to_string(b))->transform();
            bone.SetParent(kParent[b] < 0 ? &root->transform() : bones[static_cast<size_t>(kParent[b])], false);
            bone.SetLocalPosition({0, kParent[b] < 0 ? 1.0f : -0.3f, 0});
            bones.push_back(&bone);
        }
        if (renderers) {
            auto box = Primitives::MakeBox({0.3f, 0.3f, 0.3f});
            std::vector<BoneWeight> weights(static_cast<size_t>(box->vertexCount()));
            for (BoneWeight& weight : weights) {
                // The first influence takes the full weight, so no vertex is blended between
                // bones.
                weight.weight0 = 1.0f;
            }
            auto mesh = Mesh::Create("Walker");
            mesh->SetVertices(box->vertices());
            mesh->SetNormals(box->normals());
            mesh->SetBoneWeights(std::move(weights));
            // One bind pose per bone, matching the number of bones given to SetBones.
            mesh->SetBindposes(std::vector<Matrix4x4>(kBones, Matrix4x4::identity()));
            mesh->SetTriangles(box->triangles());
            auto* skin = root->AddComponent<SkinnedMeshRenderer>();
            skin->SetSharedMesh(mesh);
            skin->SetBones(bones);
            skin->SetSharedMaterial(material);
        }
    }
    return walkers;
}

void Walk(benchmark::State& state, bool renderers, bool asked = false) {
    Application::Reset();
    Screen::SetResolution(1280, 720);
    std::vector<std::vector<Transform*>> walkers = BuildWalkers(renderers);
    float t = 0.0f;
    const auto frame = [&] {
        t += 1.0f / 60.0f;
        for (size_t w = 0; w < walkers.size(); ++w) {
            // Bones 0 to 2 get no swing of their own; the rest turn up to 35 degrees either way,
            // and the w + b offset keeps neighbouring bones and neighbouring walkers out of step.
            for (int b = 3; b < kBones; ++b) {
                const float swing = std::sin(t * 6.0f + static_cast<float>(w + static_cast<size_t>(b))) * 35.0f;
                walkers[w][static_cast<size_t>(b)]->SetLocalEulerAngles({swing, 0, 0});
            }
        }
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
        if (asked) {
            benchmark::DoNotOptimize(Graphics::lastFrame().cameras.size());
        }
    };
    // Three frames run before the counter is read, so buffers that grow in the first frames don't
    // count towards allocs/frame.
    for (int warm = 0; warm < 3; ++warm) {
        frame();
    }
    const long before = allocations.load();
    for (auto _ : state) {
        frame();
    }
    const long counted = allocations.load() - before;
    // An average over the timed frames, so even a rare allocation shows: 1 in 1,000 frames gives
    // 0.001.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
    // Asked for, the frame's lists are there: each walker is one item.
    state.counters["items"] = static_cast<double>(Graphics::lastFrame().cameras.front().items.size());
    walkers.clear();
    Application::Reset();
}

// The drawing phase alone, the frame loop's other work left out.
void RenderPhase(benchmark::State& state, bool asked) {
    Application::Reset();
    Screen::SetResolution(1280, 720);
    std::vector<std::vector<Transform*>> walkers = BuildWalkers(true);
    // One whole frame runs first, so the loop draws a scene that has already been through an
    // update; nothing here moves the bones afterwards, and each iteration draws the same pose.
    Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    const long before = allocations.load();
    for (auto _ : state) {
        Graphics::RenderFrame();
        if (asked) {
            benchmark::DoNotOptimize(Graphics::lastFrame().cameras.size());
        }
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    walkers.clear();
    Application::Reset();
}

void BM_HeadlessFrame40SkinnedWalkers(benchmark::State& state) { Walk(state, true); }
void BM_RenderPhase40SkinnedWalkers(benchmark::State& state) { RenderPhase(state, false); }
void BM_RenderPhase40SkinnedWalkersListsRead(benchmark::State& state) { RenderPhase(state, true); }
void BM_HeadlessFrame40BareSkeletons(benchmark::State& state) { Walk(state, false); }
// As tests and screenshots do: the lists read every frame.
void BM_HeadlessFrame40SkinnedWalkersListsRead(benchmark::State& state) { Walk(state, true, true); }

}  // namespace

BENCHMARK(BM_HeadlessFrame40SkinnedWalkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame40BareSkeletons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame40SkinnedWalkersListsRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPhase40SkinnedWalkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPhase40SkinnedWalkersListsRead)->Unit(benchmark::kMicrosecond);
