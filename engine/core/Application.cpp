/*
 * Drives the engine one frame at a time: elapsed time goes in, is cut into fixed steps, and the
 * world's callbacks alternate with hooks grouped by phase. A single LoopState holds the hooks, the
 * fixed-step clock and the quit, pause and headless flags, and the static methods work on it. Quit
 * just raises a flag for isQuitRequested() to report, while Shutdown does the quit work. Quit,
 * pause and reset run their hooks through the same RunHooks as the frame phases.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> call;
};

struct LoopState {
    std::map<FramePhase, std::vector<Hook>> hooks;
    double fixedAccumulator = 0.0;
    double fixedTime = 0.0;
    bool quitRequested = false;
    bool shutDown = false;
    bool paused = false;
    bool headless = false;
};

LoopState& State() {
    static LoopState state;
    return state;
}

// A phase without hooks does nothing. A std::exception from one hook is logged under the hook's
// name, and the hooks after it still run.
void RunHooks(FramePhase phase) {
    auto it = State().hooks.find(phase);
    if (it == State().hooks.end()) {
        return;
    }
    // Index loop: a hook may register another hook.
    for (size_t i = 0; i < it->second.size(); ++i) {
        // Copied because a hook that registers another can make the vector reallocate, which would
        // destroy the function while it runs.
        const std::function<void()> call = it->second[i].call;
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("Exception in " + it->second[i].name + ": " + error.what());
        }
    }
}

// At most this many fixed steps a frame, so a slow frame does not snowball.
constexpr int kMaxFixedStepsPerFrame = 20;

void RunFixedSteps() {
    LoopState& state = State();
    World& world = World::Get();
    state.fixedAccumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small slack keeps float sums of equal frames from dropping a step.
    while (state.fixedAccumulator + 1e-6 >= step && steps < kMaxFixedStepsPerFrame) {
        state.fixedAccumulator -= step;
        state.fixedTime += step;
        ++steps;
        world.RunPendingStarts();
        Time::EnterFixedStep(state.fixedTime);
        world.RunFixedUpdate();
        RunHooks(FramePhase::FixedStep);
        Time::LeaveFixedStep();
    }
    if (steps == kMaxFixedStepsPerFrame) {
        // With a step of 0.02 and a frame of 1 s, 20 steps use 0.4 and the other 0.6 is cut to
        // 0.02, so at most one step of backlog reaches the next frame.
        state.fixedAccumulator = std::min(state.fixedAccumulator, step);
    }
}
}  // namespace

void Application::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
    auto& list = State().hooks[phase];
    // Names are compared within this phase alone, and the first callback under a name is the one
    // that stays.
    const bool present = std::any_of(list.begin(), list.end(), [&](const Hook& h) { return h.name == name; });
    if (!present) {
        list.push_back({std::move(name), std::move(hook)});
    }
}

void Application::RunFrame(double unscaledSeconds, double realSeconds) {
    World& world = World::Get();
    Time::BeginFrame(unscaledSeconds, realSeconds);
    RunHooks(FramePhase::FrameStart);
    RunFixedSteps();
    world.RunPendingStarts();
    world.RunUpdate();
    world.RunRoutines();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    world.RunLateUpdate();
    RunHooks(FramePhase::Render);
    // Objects destroyed this frame are gone before a requested scene builds, so the new scene
    // never meets them; destroys asked for while it builds wait for the next frame's end.
    world.EndOfFrame();
    SceneLoader::ApplyPendingLoad();
    RunHooks(FramePhase::EndOfFrame);
}

void Application::Quit() { State().quitRequested = true; }

bool Application::isQuitRequested() { return State().quitRequested; }

void Application::Close() {
    SetPaused(true);
    Quit();
}

void Application::Shutdown() {
    LoopState& state = State();
    if (state.shutDown) {
        return;
    }
    // Set before the callbacks run, so a nested call to Shutdown returns at once.
    state.shutDown = true;
    World::Get().BroadcastApplicationQuit();
    RunHooks(FramePhase::Quit);
}

void Application::SetPaused(bool paused) {
    LoopState& state = State();
    if (state.paused == paused) {
        return;
    }
    // Stored first, so callbacks that ask isPaused() get the new state.
    state.paused = paused;
    World::Get().BroadcastApplicationPause(paused);
    RunHooks(FramePhase::Pause);
}

bool Application::isPaused() { return State().paused; }

bool Application::isHeadless() { return State().headless; }

void Application::SetHeadless(bool value) { State().headless = value; }

void Application::Reset() {
    // Runs while the world still has its objects. The hook list and the headless flag outlive a
    // reset.
    RunHooks(FramePhase::Reset);
    World::Get().Reset();
    SceneLoader::Reset();
    Time::Reset();
    LoopState& state = State();
    state.fixedAccumulator = 0.0;
    state.fixedTime = 0.0;
    state.quitRequested = false;
    state.shutDown = false;
    state.paused = false;
}

}  // namespace engine
