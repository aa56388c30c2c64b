#pragma once
// The registry behind scene objects: ownership, the lifecycle, the update schedule,
// routines and deferred destruction. Game code uses GameObject, Behaviour and Application.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Object;
class Component;
class Behaviour;
class GameObject;
class Transform;

inline constexpr int kPersistentScene = -1;

// While one is alive, new objects and components wait for their Awake and OnEnable until the
// scope ends, so that a builder can finish a whole tree before any of it starts.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

class World {
public:
    static World& Get();
    // Routines still suspended at exit go with the objects that own them.
    ~World();

    // Objects and scenes.
    GameObject* CreateObject(std::string name, bool active);
    const std::vector<Transform*>& Roots(int scene) const;
    std::vector<int> LoadedScenes() const;
    int activeScene() const { return activeSceneIndex; }
    void SetActiveScene(int index) { activeSceneIndex = index; }
    void MoveToScene(GameObject* root, int scene);
    size_t ObjectCount() const { return objects.size(); }
    // Every root object, persistent scene last, each scene in creation order.
    std::vector<Transform*> AllRoots() const;

    // Lifecycle hooks called by GameObject, Transform and Behaviour.
    void OnComponentAdded(Component* component);
    void OnHierarchyActiveChanged(GameObject* object, bool wasActive);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    void OnRootChanged(Transform* transform, Transform* oldParent);

    // Destruction.
    void Destroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);
    // Destroys every object of a scene at once (a scene unload).
    void DestroyScene(int scene);

    // Frame phases, called by Application in order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void EndOfFrame();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Routines.
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine, std::string name);
    void StartInvoke(Behaviour* owner, std::string name, std::function<void()> call, float delaySeconds,
                     float repeatSeconds);
    void StopRoutine(Behaviour* owner, RoutineHandle handle);
    void StopRoutinesNamed(Behaviour* owner, std::string_view name, bool invokes);
    // Stops the owner's routines, and its timed calls too when asked.
    void StopAllRoutines(Behaviour* owner, bool invokes);
    void CancelInvokes(Behaviour* owner);
    bool IsRoutineRunning(const Behaviour* owner, RoutineHandle handle) const;
    bool HasRoutineNamed(const Behaviour* owner, std::string_view name, bool invokes) const;
    size_t RoutineCount() const;

    // Drops every object, scene, routine and schedule: a fresh engine for the next test.
    void Reset();

    int constructionDepth = 0;

private:
    struct RoutineEntry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        std::string name;
        Routine::Handle handle = nullptr;
        bool isInvoke = false;
        bool dead = false;
        bool running = false;
        float repeatSeconds = -1.0f;
        double invokeAt = 0.0;
        std::function<void()> invokeCall;
    };
    struct DelayedDestroy {
        Object* object;
        std::shared_ptr<struct ObjectLife> life;
        double atTime;
    };

    void Awaken(Behaviour* behaviour);
    void Enable(Behaviour* behaviour);
    void Disable(Behaviour* behaviour);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void FlushConstruction();
    void Schedule(Behaviour* behaviour);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Bury(std::unique_ptr<Object> object);
    RoutineEntry& NewRoutineEntry(Behaviour* owner, std::string name);
    void ResumeRoutine(RoutineEntry& entry);
    bool RoutineReady(const RoutineEntry& entry) const;
    void CompactSchedules();
    template <class Fn>
    void Call(Behaviour* behaviour, const char* callback, Fn&& fn);
    template <class Callback>
    void RunSchedule(std::vector<Behaviour*>& list, bool Behaviour::*wants, const char* name, Callback&& callback);

    friend class ConstructionScope;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::unordered_map<int, std::vector<Transform*>> sceneRoots;
    int activeSceneIndex = 0;

    std::vector<GameObject*> pendingConstruction;
    std::vector<Behaviour*> allBehaviours;    // creation order, for broadcasts
    std::vector<Behaviour*> pendingSchedule;  // created this frame, joining the lists below
    std::vector<Behaviour*> pendingStart;
    std::vector<Behaviour*> fixedList;
    std::vector<Behaviour*> updateList;
    std::vector<Behaviour*> lateList;
    bool schedulesDirty = false;

    std::vector<std::unique_ptr<RoutineEntry>> routines;
    // Entries of ended routines, reused by the next start so that a running battle does not allocate.
    std::vector<std::unique_ptr<RoutineEntry>> spareRoutines;
    uint64_t nextRoutineId = 0;

    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace engine
