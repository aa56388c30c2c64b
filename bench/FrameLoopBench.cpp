// The frame loop's own cost: 1,000 objects with three small behaviours each.

#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

// Times whole frames over objects whose behaviours each do a tiny piece of work: two change the
// transform in Update, the third counts fixed steps and passes the count to DoNotOptimize in
// LateUpdate. The scene is built and run for one frame before timing, and reset afterwards.
struct Spinner : Behaviour {
    void Update() override { transform().Rotate({0.0f, 90.0f * Time::deltaTime(), 0.0f}); }
};
struct Bobber : Behaviour {
    float phase = 0.0f;
    void Update() override {
        phase += Time::deltaTime();
        transform().SetLocalPosition({0.0f, Mathf::Sin(phase), 0.0f});
    }
};
struct Stepper : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
    void LateUpdate() override { benchmark::DoNotOptimize(steps); }
};

void BM_FrameLoop1000Objects3Behaviours(benchmark::State& state) {
    Application::Reset();
    for (int i = 0; i < 1000; ++i) {
        GameObject* object = GameObject::Create("Thing");
        object->AddComponent<Spinner>();
        object->AddComponent<Bobber>();
        object->AddComponent<Stepper>();
    }
    // An untimed first frame keeps any work done only once for new objects out of the measured
    // iterations.
    Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    for (auto _ : state) {
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    }
    Application::Reset();
}
BENCHMARK(BM_FrameLoop1000Objects3Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
