/*
 * Keeps a registry of scene builders by index and switches between them in two stages. The load
 * calls only record a pending index; ApplyPendingLoad later does the switch, so the current scene
 * is not torn down in the middle of the code that asked. Build then destroys the loaded scenes,
 * makes the new index active, raises the building event, runs the builder and raises the loaded
 * event. All of it shares one static state, where -1 means no active or no pending scene.
 */
#include "engine/core/SceneLoader.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};

struct SceneState {
    std::map<int, SceneEntry> registry;
    int active = -1;
    int pending = -1;
    std::shared_ptr<AsyncOperation> pendingAsync;
    Event<int> loaded;
    Event<int> building;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// A stepped load takes this many frame ends before the scene is built.
constexpr int kAsyncLoadFrames = 2;

void Build(int index) {
    SceneState& state = State();
    World& world = World::Get();
    for (int scene : world.LoadedScenes()) {
        world.DestroyScene(scene);
    }
    // Set before the event and the builder run, so both already see the new scene as the active
    // one.
    state.active = index;
    world.SetActiveScene(index);
    state.building.Raise(index);
    {
        ConstructionScope scope;
        // A builder that throws a standard exception is logged, and the scene stays active with
        // whatever was built so far; the loaded event is still raised.
        try {
            state.registry.at(index).builder();
        } catch (const std::exception& error) {
            Log::Error("Building scene " + state.registry.at(index).name + " failed: " + error.what());
        }
    }
    state.loaded.Raise(index);
}
}  // namespace

void SceneLoader::Register(int buildIndex, std::string name, SceneBuilder builder) {
    State().registry[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

int SceneLoader::sceneCountInBuildSettings() { return static_cast<int>(State().registry.size()); }

int SceneLoader::BuildIndexOf(std::string_view name) {
    // The map is walked by ascending index, so of two scenes with the same name the lower index is
    // found.
    for (const auto& [index, entry] : State().registry) {
        if (entry.name == name) {
            return index;
        }
    }
    return -1;
}

std::string SceneLoader::NameOf(int buildIndex) {
    auto it = State().registry.find(buildIndex);
    return it == State().registry.end() ? std::string{} : it->second.name;
}

int SceneLoader::activeSceneIndex() { return State().active; }

void SceneLoader::LoadScene(int buildIndex) {
    SceneState& state = State();
    if (!state.registry.contains(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // Replaces any load still pending. With no operation attached, the scene is built at the next
    // ApplyPendingLoad, without the stepped delay.
    state.pending = buildIndex;
    state.pendingAsync.reset();
}

void SceneLoader::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    SceneState& state = State();
    if (!state.registry.contains(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        // Returned already done, so a caller that polls it does not wait for a load that will not
        // come.
        operation->done = true;
        return operation;
    }
    state.pending = buildIndex;
    operation->framesLeft = kAsyncLoadFrames;
    state.pendingAsync = operation;
    return operation;
}

bool SceneLoader::isLoading() { return State().pending >= 0; }

Event<int>& SceneLoader::sceneLoaded() { return State().loaded; }

Event<int>& SceneLoader::sceneBuilding() { return State().building; }

void SceneLoader::ApplyPendingLoad() {
    SceneState& state = State();
    if (state.pending < 0) {
        return;
    }
    std::shared_ptr<AsyncOperation> operation = state.pendingAsync;
    // With 2 frames the first call leaves 1, sets progress to 0.9 * (1 - 1/2) = 0.45 and returns;
    // the second reaches 0 and builds. A plain load has no operation and goes straight on.
    if (operation && --operation->framesLeft > 0) {
        operation->progressValue = 0.9f * (1.0f - static_cast<float>(operation->framesLeft) / kAsyncLoadFrames);
        return;
    }
    const int index = state.pending;
    // Cleared before Build, so a load requested by the builder or an event listener is kept for
    // the next call instead of being wiped.
    state.pending = -1;
    state.pendingAsync.reset();
    Build(index);
    if (operation) {
        operation->progressValue = 1.0f;
        operation->done = true;
        operation->completed.Raise();
    }
}

// Registered scenes are kept, so they can be loaded again without another Register.
void SceneLoader::Reset() {
    SceneState& state = State();
    state.active = -1;
    state.pending = -1;
    state.pendingAsync.reset();
    state.loaded.Clear();
}

}  // namespace engine
