// Posing a skeleton: every bone turned from the root to the tip, then every bone's world matrix
// read (as skinning does). A chain of bones against as many flat children of one root: marking
// a change must not walk the whole chain below each bone.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

std::vector<Transform*> Build(int bones, bool chain) {
    Transform* root = &GameObject::Create("Root")->transform();
    std::vector<Transform*> list;
    Transform* parent = root;
    for (int b = 0; b < bones; ++b) {
        Transform* bone = &GameObject::Create("Bone")->transform();
        bone->SetParent(parent, false);
        bone->SetLocalPosition({0.0f, 0.1f, 0.0f});
        list.push_back(bone);
        if (chain) {
            parent = bone;
        }
    }
    return list;
}

void Pose(benchmark::State& state, bool chain) {
    Application::Reset();
    const std::vector<Transform*> bones = Build(static_cast<int>(state.range(0)), chain);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.5f;
        for (Transform* bone : bones) {
            bone->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::right()));
        }
        for (Transform* bone : bones) {
            benchmark::DoNotOptimize(bone->localToWorldMatrix());
        }
    }
    Application::Reset();
}

void BM_PoseChainRootToTip(benchmark::State& state) { Pose(state, true); }
void BM_PoseFlatChildren(benchmark::State& state) { Pose(state, false); }

}  // namespace

BENCHMARK(BM_PoseChainRootToTip)->Arg(15)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoseFlatChildren)->Arg(15)->Arg(60)->Unit(benchmark::kMicrosecond);
