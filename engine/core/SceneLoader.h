#pragma once
// Scenes by build index: a registered builder makes a scene's objects. Loads happen at the
// end of a frame; a stepped load reports progress and raises a completion notice.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

using SceneBuilder = std::function<void()>;

class AsyncOperation {
public:
    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    // Raised once the new scene's objects have had Awake and OnEnable.
    Event<> completed;

private:
    friend class SceneLoader;
    float progressValue = 0.0f;
    bool done = false;
    int framesLeft = 0;
};

class SceneLoader {
public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    // -1 when no scene has that name.
    static int BuildIndexOf(std::string_view name);
    static std::string NameOf(int buildIndex);
    // The scene loaded last; -1 before any.
    static int activeSceneIndex();
    static std::string activeSceneName() { return NameOf(activeSceneIndex()); }

    // Replaces the loaded scene at the end of this frame; the last request wins.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // The same, spread over a few frames, with progress.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static bool isLoading();

    // Raised after a scene was built, with its build index.
    static Event<int>& sceneLoaded();
    // Raised before a scene's builder runs, with its build index: engine modules put
    // scene-wide settings (fog) back to their defaults. Kept across Reset, since modules
    // subscribe once.
    static Event<int>& sceneBuilding();

    // The frame loop's side.
    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace engine
