/*
 * Owns the game objects and drives their behaviours through creation, frame phases, routines and
 * destruction. A behaviour is awoken when added to an active object, when its object becomes
 * active, or when the outermost ConstructionScope ends; Awaken and Enable queue it, and
 * RunPendingStarts sorts it into the update lists and calls Start. Callbacks may create and
 * destroy while loops run, so destroyed objects are marked dead, moved to a graveyard and freed in
 * EndOfFrame, after the lists have dropped their pointers. Routines and invokes share one entry
 * list, run by RunRoutines and recycled in EndOfFrame.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The demangled name comes in a malloc buffer that has to be released with free. If demangling
// fails, the mangled name serves.
std::string TypeName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : mangled;
    std::free(readable);
    return name;
}

bool ScheduleOrder(const Behaviour* a, const Behaviour* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a->GetInstanceID() < b->GetInstanceID();
}

// Keeps the list sorted as it grows: with orders 0, 0, 10 in it, a new 10 with a later id is
// appended, while a new 0 goes in before the 10. The list must hold no null slots, as the
// comparison reads both behaviours.
void InsertSorted(std::vector<Behaviour*>& list, Behaviour* behaviour) {
    if (list.empty() || ScheduleOrder(list.back(), behaviour)) {
        list.push_back(behaviour);
        return;
    }
    list.insert(std::upper_bound(list.begin(), list.end(), behaviour, ScheduleOrder), behaviour);
}

// Every object of a subtree, node before children.
void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform().Children()) {
        CollectTree(&child->gameObject(), out);
    }
}

std::vector<Behaviour*> BehavioursOf(const GameObject& object) { return object.GetComponents<Behaviour>(); }

}  // namespace

namespace detail {
void SuspendUntil(Routine::promise_type& promise, WaitKind kind, double seconds) {
    promise.waitKind = kind;
    // A wait lasts at least until the next frame, so a routine that waits 0 seconds in a loop
    // still gives way once a frame.
    promise.earliestFrame = Time::frameCount() + 1;
    const double now = kind == WaitKind::RealSeconds ? Time::realtimeAsDouble() : Time::timeAsDouble();
    promise.waitUntil = now + seconds;
}
}  // namespace detail

ConstructionScope::ConstructionScope() { ++World::Get().constructionDepth; }

ConstructionScope::~ConstructionScope() {
    World& world = World::Get();
    // Scopes nest, and the outermost one flushes. The depth is already 0 during the flush, so a
    // component added by an Awake there is awoken at once instead of being queued.
    if (--world.constructionDepth == 0) {
        world.FlushConstruction();
    }
}

World& World::Get() {
    static World world;
    return world;
}

World::~World() {
    // Frames first: a routine's locals may still point into its owner.
    for (auto& entry : routines) {
        if (entry->handle) {
            entry->handle.destroy();
            entry->handle = nullptr;
        }
    }
}

// Logs what a callback throws, with the type and the callback's name, so a failing behaviour does
// not stop the loop it was called from. Flags set before the call stay set: a Start that throws is
// not tried again.
template <class Fn>
void World::Call(Behaviour* behaviour, const char* callback, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Error("Exception in " + TypeName(*behaviour) + "." + callback + ": " + error.what());
    } catch (...) {
        Log::Error("Exception in " + TypeName(*behaviour) + "." + callback);
    }
}

// ---- objects and scenes -------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), active));
    GameObject* object = owned.get();
    objects.emplace(object, std::move(owned));
    object->scene = activeSceneIndex;
    auto transform = std::make_unique<Transform>();
    object->transformPtr = transform.get();
    transform->owner = object;
    object->components.push_back(std::move(transform));
    sceneRoots[object->scene].push_back(object->transformPtr);
    // Queued even without behaviours, so that FlushConstruction goes by creation order.
    if (constructionDepth > 0) {
        pendingConstruction.push_back(object);
    }
    return object;
}

const std::vector<Transform*>& World::Roots(int scene) const {
    // An unknown scene gives a shared empty list, not a new map entry. The reference is to the
    // live list, so a caller that destroys or moves roots while walking it needs a copy.
    static const std::vector<Transform*> none;
    auto it = sceneRoots.find(scene);
    return it == sceneRoots.end() ? none : it->second;
}

std::vector<int> World::LoadedScenes() const {
    std::vector<int> scenes;
    for (const auto& [index, roots] : sceneRoots) {
        if (index != kPersistentScene) {
            scenes.push_back(index);
        }
    }
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

std::vector<Transform*> World::AllRoots() const {
    std::vector<Transform*> all;
    for (int scene : LoadedScenes()) {
        const auto& roots = Roots(scene);
        all.insert(all.end(), roots.begin(), roots.end());
    }
    const auto& persistent = Roots(kPersistentScene);
    all.insert(all.end(), persistent.begin(), persistent.end());
    return all;
}

namespace {
void SetSceneRecursive(GameObject* object, int scene, void (*assign)(GameObject*, int)) {
    assign(object, scene);
    for (Transform* child : object->transform().Children()) {
        SetSceneRecursive(&child->gameObject(), scene, assign);
    }
}
}  // namespace

void World::MoveToScene(GameObject* object, int scene) {
    // The whole tree moves even when the object is a child, so a tree stays within one scene. The
    // old list is looked up before the scene numbers are overwritten.
    Transform* root = object->transform().root();
    GameObject* rootObject = &root->gameObject();
    auto& from = sceneRoots[rootObject->scene];
    from.erase(std::remove(from.begin(), from.end(), root), from.end());
    SetSceneRecursive(rootObject, scene, [](GameObject* o, int s) { o->scene = s; });
    sceneRoots[scene].push_back(root);
}

// Called when the transform has its new parent but its object still carries the old scene number,
// which is how a former root is found in the right list. A child that becomes a root stays in the
// scene of its former parent.
void World::OnRootChanged(Transform* transform, Transform* oldParent) {
    GameObject* object = &transform->gameObject();
    if (!oldParent) {
        auto& roots = sceneRoots[object->scene];
        roots.erase(std::remove(roots.begin(), roots.end(), transform), roots.end());
    }
    if (Transform* parent = transform->parent()) {
        SetSceneRecursive(object, parent->gameObject().scene, [](GameObject* o, int s) { o->scene = s; });
    } else {
        sceneRoots[object->scene].push_back(transform);
    }
}

// ---- lifecycle ----------------------------------------------------------------------------

void World::OnComponentAdded(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) {
        return;
    }
    allBehaviours.push_back(behaviour);
    GameObject* object = &component->gameObject();
    // During construction the object waits for FlushConstruction, so its behaviours do not run
    // Awake before the code building it is done. An object made before the scope opened is queued
    // here, once.
    if (constructionDepth > 0) {
        if (std::find(pendingConstruction.begin(), pendingConstruction.end(), object) == pendingConstruction.end()) {
            pendingConstruction.push_back(object);
        }
        return;
    }
    if (object->activeInHierarchy()) {
        Awaken(behaviour);
        // Awake may have destroyed or disabled the behaviour or deactivated its object, so the
        // state is read again before OnEnable.
        if (behaviour->IsAlive() && behaviour->enabled() && object->activeInHierarchy()) {
            Enable(behaviour);
        }
    }
}

// The flag is set before the call, so an Awake that activates its own object again is not entered
// twice. It also lets the behaviour into pendingSchedule a single time, which keeps duplicates out
// of the update lists.
void World::Awaken(Behaviour* behaviour) {
    if (behaviour->awoken) {
        return;
    }
    behaviour->awoken = true;
    pendingSchedule.push_back(behaviour);
    Call(behaviour, "Awake", [&] { behaviour->Awake(); });
}

// enableNotified pairs the callbacks: no second OnEnable without an OnDisable between. A behaviour
// switched off and on again before its Start is in pendingStart twice; the started flag makes the
// second entry do nothing.
void World::Enable(Behaviour* behaviour) {
    if (behaviour->enableNotified || !behaviour->IsAlive()) {
        return;
    }
    behaviour->enableNotified = true;
    if (!behaviour->started) {
        pendingStart.push_back(behaviour);
    }
    Call(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
}

void World::Disable(Behaviour* behaviour) {
    if (!behaviour->enableNotified) {
        return;
    }
    behaviour->enableNotified = false;
    Call(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
}

void World::ActivateTree(GameObject* object) {
    if (!object->IsAlive() || !object->activeInHierarchy()) {
        return;
    }
    // An object still queued by a ConstructionScope is left to FlushConstruction, or its Awake
    // would run while it is half built.
    if (constructionDepth > 0 &&
        std::find(pendingConstruction.begin(), pendingConstruction.end(), object) != pendingConstruction.end()) {
        return;
    }
    // Snapshots: the callbacks may add or remove components and children.
    ScratchList<Behaviour*> behaviours;
    object->GetComponents(*behaviours);
    for (Behaviour* behaviour : *behaviours) {
        if (!behaviour->IsAlive() || !object->activeInHierarchy()) {
            continue;
        }
        Awaken(behaviour);
        if (behaviour->IsAlive() && behaviour->enabled() && object->activeInHierarchy()) {
            Enable(behaviour);
        }
    }
    ScratchList<Transform*> children;
    children->assign(object->transform().Children().begin(), object->transform().Children().end());
    for (Transform* child : *children) {
        if (child->IsAlive() && child->gameObject().activeSelf()) {
            ActivateTree(&child->gameObject());
        }
    }
}

void World::DeactivateTree(GameObject* object) {
    if (!object->IsAlive()) {
        return;
    }
    ScratchList<Behaviour*> behaviours;
    object->GetComponents(*behaviours);
    for (Behaviour* behaviour : *behaviours) {
        Disable(behaviour);
        // Deactivation ends routines but leaves invokes to run on; destruction passes true and
        // ends both.
        StopAllRoutines(behaviour, false);
    }
    ScratchList<Transform*> children;
    children->assign(object->transform().Children().begin(), object->transform().Children().end());
    for (Transform* child : *children) {
        if (child->IsAlive() && child->gameObject().activeSelf()) {
            DeactivateTree(&child->gameObject());
        }
    }
}

void World::OnHierarchyActiveChanged(GameObject* object, bool wasActive) {
    if (wasActive) {
        DeactivateTree(object);
    } else {
        ActivateTree(object);
    }
}

// Before Awake nothing is called: the code that awakens the behaviour reads enabled() afterwards,
// so OnEnable does not come ahead of Awake.
void World::OnBehaviourEnabledChanged(Behaviour* behaviour) {
    if (!behaviour->awoken || !behaviour->gameObject().activeInHierarchy()) {
        return;
    }
    if (behaviour->enabled()) {
        Enable(behaviour);
    } else {
        Disable(behaviour);
    }
}

void World::FlushConstruction() {
    std::vector<GameObject*> built;
    // The swap leaves pendingConstruction empty, so a ConstructionScope opened by an Awake fills
    // and flushes a list of its own while this loop goes on over one that does not change.
    built.swap(pendingConstruction);
    for (GameObject* object : built) {
        if (!object->IsAlive() || !object->activeInHierarchy()) {
            continue;
        }
        for (Behaviour* behaviour : BehavioursOf(*object)) {
            if (!behaviour->IsAlive() || !object->activeInHierarchy()) {
                continue;
            }
            Awaken(behaviour);
            if (behaviour->IsAlive() && behaviour->enabled() && object->activeInHierarchy()) {
                Enable(behaviour);
            }
        }
    }
}

// ---- destruction --------------------------------------------------------------------------

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    // Without a delay the time is minus infinity, so the entry is due at the next EndOfFrame
    // whatever the clock says. A delay of 2 asked for at 10.0 falls due in the first EndOfFrame at
    // 12.0 or later.
    const double at = delaySeconds > 0.0f ? Time::timeAsDouble() + delaySeconds
                                          : -std::numeric_limits<double>::infinity();
    if (delaySeconds <= 0.0f) {
        // Makes RunPendingStarts skip a Start still outstanding; the object itself stays alive
        // until EndOfFrame.
        object->destroyPending = true;
    }
    // The life record goes along because the object may be destroyed and freed before a delayed
    // entry falls due; EndOfFrame asks the record, not the object.
    delayedDestroys.push_back({object, object->Life(), at});
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(component);
    }
}

// Callbacks come first, while the tree is still linked and alive: OnDisable from the top down,
// then OnDestroy for behaviours that had their Awake. After that the tree is unlinked, marked dead
// as a whole and moved to the graveyard.
void World::DestroyObjectNow(GameObject* object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    if (object->activeInHierarchy()) {
        DeactivateTree(object);
    }
    for (GameObject* node : tree) {
        for (Behaviour* behaviour : BehavioursOf(*node)) {
            StopAllRoutines(behaviour, true);
            if (behaviour->awoken) {
                Call(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
            }
        }
    }
    Transform& transform = object->transform();
    if (Transform* parent = transform.parent()) {
        parent->RemoveChild(&transform);
        transform.parentPtr = nullptr;
    } else {
        auto& roots = sceneRoots[object->scene];
        roots.erase(std::remove(roots.begin(), roots.end(), &transform), roots.end());
    }
    for (GameObject* node : tree) {
        for (auto& component : node->components) {
            component->MarkDestroyed();
        }
        node->MarkDestroyed();
    }
    schedulesDirty = true;
    for (GameObject* node : tree) {
        auto it = objects.find(node);
        if (it != objects.end()) {
            Bury(std::move(it->second));
            objects.erase(it);
        }
    }
}

void World::DestroyComponentNow(Component* component) {
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying the transform of '" + component->name() + "' is not permitted; destroy the object instead.");
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        Disable(behaviour);
        StopAllRoutines(behaviour, true);
        if (behaviour->awoken) {
            Call(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    component->MarkDestroyed();
    schedulesDirty = true;
    auto& list = component->owner->components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            Bury(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DestroyScene(int scene) {
    // Destroying a root takes it off the scene's list, so the loop walks a copy. A callback may
    // already have destroyed a later root; IsAlive can still be asked because a buried object is
    // kept until EndOfFrame.
    const std::vector<Transform*> roots = Roots(scene);
    for (Transform* root : roots) {
        if (root->IsAlive()) {
            DestroyObjectNow(&root->gameObject());
        }
    }
    sceneRoots.erase(scene);
}

// Takes over ownership to put off the free: a behaviour that destroys itself in a callback goes on
// running on valid memory, and pointers left in the lists can still answer IsAlive.
void World::Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

// ---- frame phases -------------------------------------------------------------------------

void World::RunPendingStarts() {
    // Sorted inserts need the lists free of the slots emptied during the frame.
    if (schedulesDirty && !pendingSchedule.empty()) {
        CompactSchedules();
    }
    // A behaviour added by one of the Starts below gets its own Start in this pass but enters the
    // update lists at the next call, since this queue has been emptied by then.
    for (Behaviour* behaviour : pendingSchedule) {
        if (behaviour->IsAlive()) {
            if (behaviour->wantsFixedUpdate) {
                InsertSorted(fixedList, behaviour);
            }
            if (behaviour->wantsUpdate) {
                InsertSorted(updateList, behaviour);
            }
            if (behaviour->wantsLateUpdate) {
                InsertSorted(lateList, behaviour);
            }
        }
    }
    pendingSchedule.clear();
    // Starts may enable more behaviours; those start in this same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Behaviour* behaviour = pendingStart[i];
        // One whose destroy is pending never starts (a duplicate that removed itself in Awake).
        const bool leaving = behaviour->isDestroyPending() || behaviour->gameObject().isDestroyPending();
        // One that is inactive now drops out of the queue but is not lost: Enable queues it again
        // as long as it has not started.
        if (behaviour->IsAlive() && !behaviour->started && !leaving && behaviour->isActiveAndEnabled()) {
            behaviour->started = true;
            Call(behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
    pendingStart.clear();
}

// Walks by index and empties slots instead of erasing them: erasing A from A, B, C would move B
// into slot 0 while the index goes on to 1, and B would miss its turn. Behaviours that die during
// the walk are skipped and later removed by CompactSchedules.
template <class Callback>
void World::RunSchedule(std::vector<Behaviour*>& list, bool Behaviour::*wants, const char* name, Callback&& callback) {
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        if (behaviour && behaviour->IsAlive() && behaviour->started && behaviour->isActiveAndEnabled()) {
            Call(behaviour, name, [&] { callback(behaviour); });
            // A base callback clears its flag: the behaviour leaves that schedule.
            if (!(behaviour->*wants)) {
                list[i] = nullptr;
                schedulesDirty = true;
            }
        }
    }
}

void World::RunFixedUpdate() {
    RunSchedule(fixedList, &Behaviour::wantsFixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}

void World::RunUpdate() {
    RunSchedule(updateList, &Behaviour::wantsUpdate, "Update", [](Behaviour* b) { b->Update(); });
}

void World::RunLateUpdate() {
    RunSchedule(lateList, &Behaviour::wantsLateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

void World::EndOfFrame() {
    // Destroys requested by destroys run in the same pass.
    for (size_t i = 0; i < delayedDestroys.size(); ++i) {
        if (delayedDestroys[i].atTime > Time::timeAsDouble()) {
            continue;
        }
        // A copy, because a callback run by the destroy may call Destroy and grow the vector,
        // which would leave a reference dangling. Emptying the slot marks the entry as done.
        const DelayedDestroy entry = delayedDestroys[i];
        delayedDestroys[i].object = nullptr;
        if (entry.life->alive) {
            DestroyImmediate(entry.object);
        }
    }
    std::erase_if(delayedDestroys, [](const DelayedDestroy& d) { return d.object == nullptr || !d.life->alive; });
    for (std::unique_ptr<RoutineEntry>& entry : routines) {
        if (entry->dead && !entry->handle) {
            // Releases what the callback captured now, not when the entry is next reused.
            entry->invokeCall = nullptr;
            spareRoutines.push_back(std::move(entry));
        }
    }
    std::erase_if(routines, [](const std::unique_ptr<RoutineEntry>& r) { return !r; });
    // Has to come before the graveyard is cleared, since compaction calls IsAlive through the
    // listed pointers.
    if (schedulesDirty) {
        CompactSchedules();
    }
    graveyard.clear();
}

void World::CompactSchedules() {
    auto gone = [](Behaviour* b) { return b == nullptr || !b->IsAlive(); };
    std::erase_if(fixedList, gone);
    std::erase_if(updateList, gone);
    std::erase_if(lateList, gone);
    std::erase_if(allBehaviours, gone);
    std::erase_if(pendingSchedule, gone);
    std::erase_if(pendingStart, gone);
    std::erase_if(pendingConstruction, [](GameObject* o) { return !o->IsAlive(); });
    schedulesDirty = false;
}

void World::BroadcastApplicationPause(bool paused) {
    // A callback may add behaviours and so change the vector under the loop; the copy leaves those
    // out of this broadcast.
    const std::vector<Behaviour*> all = allBehaviours;
    for (Behaviour* behaviour : all) {
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) {
            Call(behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
        }
    }
}

void World::BroadcastApplicationQuit() {
    const std::vector<Behaviour*> all = allBehaviours;
    for (Behaviour* behaviour : all) {
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) {
            Call(behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
        }
    }
}

// ---- routines -----------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine, std::string name) {
    if (!owner->IsAlive() || !owner->gameObject().activeInHierarchy()) {
        Log::Error("Routine '" + name + "' couldn't be started because the game object '" + owner->name() +
                   "' is inactive!");
        return {};
    }
    // Entries live on the heap behind unique_ptr, so this reference holds even if the routine
    // starts others and the vector grows.
    RoutineEntry& entry = NewRoutineEntry(owner, std::move(name));
    entry.handle = routine.Release();
    // The routine runs up to its next suspension inside this call. If it finishes there, the
    // returned handle names a dead entry and IsRoutineRunning answers false.
    ResumeRoutine(entry);
    return RoutineHandle{entry.id};
}

void World::StartInvoke(Behaviour* owner, std::string name, std::function<void()> call, float delaySeconds,
                        float repeatSeconds) {
    RoutineEntry& entry = NewRoutineEntry(owner, std::move(name));
    entry.isInvoke = true;
    // A negative delay counts as 0, and even then the call waits for RunRoutines.
    entry.invokeAt = Time::timeAsDouble() + std::max(0.0f, delaySeconds);
    entry.repeatSeconds = repeatSeconds;
    entry.invokeCall = std::move(call);
}

// A spare entry made new, or a new one; it gets an id no earlier routine had, so a handle
// kept from the entry's last routine does not reach this one.
World::RoutineEntry& World::NewRoutineEntry(Behaviour* owner, std::string name) {
    std::unique_ptr<RoutineEntry> entry;
    if (spareRoutines.empty()) {
        entry = std::make_unique<RoutineEntry>();
    } else {
        entry = std::move(spareRoutines.back());
        spareRoutines.pop_back();
        // The old name's string is carried across the reset so that its capacity can serve the new
        // name; the assign below copies into it for the same reason.
        std::string keptRoom = std::move(entry->name);
        *entry = RoutineEntry{};
        entry->name = std::move(keptRoom);
    }
    entry->id = ++nextRoutineId;
    entry->owner = owner;
    entry->name.assign(name);
    routines.push_back(std::move(entry));
    return *routines.back();
}

void World::ResumeRoutine(RoutineEntry& entry) {
    // While this is set, StopRoutine just marks the entry dead: a routine may stop itself, and its
    // frame must not be destroyed while it executes. The frame is destroyed further down, once
    // control has come back.
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            Log::Error("Exception in routine '" + entry.name + "' of " + TypeName(*entry.owner) + ": " + error.what());
        } catch (...) {
            Log::Error("Exception in routine '" + entry.name + "' of " + TypeName(*entry.owner));
        }
        entry.dead = true;
    }
    if (entry.dead || entry.handle.done()) {
        entry.dead = true;
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

bool World::RoutineReady(const RoutineEntry& entry) const {
    if (entry.isInvoke) {
        return Time::timeAsDouble() >= entry.invokeAt;
    }
    const auto& promise = entry.handle.promise();
    // A wait of 0.5 seconds begun at 10.0 in frame 100 is ready in frame 101 at the earliest, and
    // not before 10.5.
    if (Time::frameCount() < promise.earliestFrame) {
        return false;
    }
    switch (promise.waitKind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return Time::timeAsDouble() >= promise.waitUntil;
        case WaitKind::RealSeconds: return Time::realtimeAsDouble() >= promise.waitUntil;
        case WaitKind::Until: return !promise.predicate || promise.predicate();
    }
    return true;
}

void World::RunRoutines() {
    // Routines started during the pass are left for the next one, having had their first run in
    // StartRoutine. Entries are not removed until EndOfFrame, so the indices stay valid.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines[i];
        if (entry.dead) {
            continue;
        }
        bool ready = false;
        try {
            ready = RoutineReady(entry);
        } catch (const std::exception& error) {
            Log::Error("Exception in the wait of routine '" + entry.name + "': " + error.what());
            // Ends the routine whose predicate threw, or the same error would be logged pass after
            // pass.
            StopRoutine(entry.owner, RoutineHandle{entry.id});
            continue;
        }
        if (!ready) {
            continue;
        }
        if (entry.isInvoke) {
            if (entry.repeatSeconds > 0.0f) {
                // Counts from the due time, not from now, so lateness does not add up: due at 1.0
                // with a repeat of 0.5 and run at 1.2, it is next due at 1.5, not 1.7. After a
                // long frame it catches up by one call a pass.
                entry.invokeAt += entry.repeatSeconds;
            } else {
                // Dead before the call, so the callback can schedule the same name anew and
                // HasRoutineNamed does not count this one.
                entry.dead = true;
            }
            std::function<void()> call = entry.invokeCall;
            Call(entry.owner, entry.name.c_str(), call);
        } else {
            ResumeRoutine(entry);
        }
    }
}

void World::StopRoutine(Behaviour* owner, RoutineHandle handle) {
    for (auto& entry : routines) {
        if (entry->id == handle.id && entry->owner == owner && !entry->dead) {
            entry->dead = true;
            if (!entry->running && entry->handle) {
                entry->handle.destroy();
                entry->handle = nullptr;
            }
        }
    }
}

void World::StopRoutinesNamed(Behaviour* owner, std::string_view name, bool invokes) {
    for (auto& entry : routines) {
        if (entry->owner == owner && entry->isInvoke == invokes && entry->name == name && !entry->dead) {
            StopRoutine(owner, RoutineHandle{entry->id});
        }
    }
}

void World::StopAllRoutines(Behaviour* owner, bool invokes) {
    for (auto& entry : routines) {
        if (entry->owner == owner && !entry->dead && (!entry->isInvoke || invokes)) {
            StopRoutine(owner, RoutineHandle{entry->id});
        }
    }
}

void World::CancelInvokes(Behaviour* owner) {
    for (auto& entry : routines) {
        if (entry->owner == owner && entry->isInvoke) {
            // An invoke has no coroutine frame to destroy, so the mark is enough.
            entry->dead = true;
        }
    }
}

// True also while the routine is waiting: it means neither finished nor stopped, unlike the
// entry's running flag, which is set during a resume alone.
bool World::IsRoutineRunning(const Behaviour* owner, RoutineHandle handle) const {
    return std::any_of(routines.begin(), routines.end(), [&](const auto& entry) {
        return entry->id == handle.id && entry->owner == owner && !entry->dead;
    });
}

bool World::HasRoutineNamed(const Behaviour* owner, std::string_view name, bool invokes) const {
    return std::any_of(routines.begin(), routines.end(), [&](const auto& entry) {
        return entry->owner == owner && entry->isInvoke == invokes && entry->name == name && !entry->dead;
    });
}

size_t World::RoutineCount() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(), [](const auto& e) { return !e->dead; }));
}

// Roots are destroyed by the normal path, so OnDisable and OnDestroy run before the lists are
// emptied. nextRoutineId is kept, so a handle from before the reset does not match a later
// routine.
void World::Reset() {
    for (Transform* root : AllRoots()) {
        if (root->IsAlive()) {
            DestroyObjectNow(&root->gameObject());
        }
    }
    for (auto& entry : routines) {
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
    routines.clear();
    spareRoutines.clear();
    sceneRoots.clear();
    delayedDestroys.clear();
    // The lists are emptied right after this anyway; what the call adds is the cleared
    // schedulesDirty flag.
    CompactSchedules();
    fixedList.clear();
    updateList.clear();
    lateList.clear();
    allBehaviours.clear();
    pendingSchedule.clear();
    pendingStart.clear();
    pendingConstruction.clear();
    graveyard.clear();
    objects.clear();
    activeSceneIndex = 0;
    constructionDepth = 0;
}

}  // namespace engine
