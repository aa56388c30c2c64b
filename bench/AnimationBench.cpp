// A battle's animation load: 40 zombies on a 15-bone skeleton, each cross-fading between
// two looping clips that turn every bone, with a foot event per loop.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Times Application::RunFrame over a scene built once before the loop, so set-up cost stays out of
// the figure. Swing makes the two clips, the benchmark builds a chain of bones whose names spell
// the clips' curve paths, and each zombie plays its own clones. The loop then switches the played
// clip every 60 frames, while Feet counts the step events.
constexpr int kZombies = 40;
constexpr int kBones = 15;

struct Feet : Behaviour {
    int steps = 0;
    // "Step" must stay the same string that Swing puts in functionName.
    Feet() { OnAnimationEvent(this, "Step", &Feet::OnStep); }
    void OnStep() { ++steps; }
};

std::shared_ptr<AnimationClip> Swing(const std::string& name, float amplitude) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetWrapMode(WrapMode::Loop);
    std::string path;
    for (int bone = 0; bone < kBones; ++bone) {
        // Paths nest, "B0", then "B0/B1", then "B0/B1/B2", just as each node is later parented to
        // the one before it.
        path += (bone ? "/B" : "B") + std::to_string(bone);
        for (const auto property : {AnimatedProperty::LocalEulerX, AnimatedProperty::LocalEulerY, AnimatedProperty::LocalEulerZ}) {
            clip->SetCurve(path, property,
                           AnimationCurve({{0.0f, 0.0f}, {0.25f, amplitude}, {0.5f, 0.0f}, {0.75f, -amplitude}, {1.0f, 0.0f}}));
        }
    }
    AnimationEvent step;
    step.functionName = "Step";
    step.time = 0.5f;
    clip->AddEvent(step);
    return clip;
}

void BM_Animation40Zombies15BonesCrossFading(benchmark::State& state) {
    Application::Reset();
    const auto walk = Swing("Walk", 20.0f);
    const auto run = Swing("Run", 35.0f);
    std::vector<Animation*> players;
    for (int z = 0; z < kZombies; ++z) {
        GameObject* zombie = GameObject::Create("Zombie");
        Transform* parent = &zombie->transform();
        for (int bone = 0; bone < kBones; ++bone) {
            GameObject* node = GameObject::Create("B" + std::to_string(bone));
            node->transform().SetParent(parent, false);
            parent = &node->transform();
        }
        zombie->AddComponent<Feet>();
        auto* anim = zombie->AddComponent<Animation>();
        anim->AddClip(walk->Clone(), "Walk");
        anim->AddClip(run->Clone(), "Run");
        anim->Play("Walk");
        players.push_back(anim);
    }
    int frame = 0;
    for (auto _ : state) {
        // Frame 60 fades to Run, frame 120 back to Walk, one switch per second of game time. A 0.3
        // s fade spans about 18 of those 60 frames.
        if (++frame % 60 == 0) {
            for (Animation* anim : players) {
                anim->CrossFade(frame % 120 == 0 ? "Walk" : "Run", 0.3f);
            }
        }
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    }
    state.SetLabel("per frame");
}
BENCHMARK(BM_Animation40Zombies15BonesCrossFading);

}  // namespace
