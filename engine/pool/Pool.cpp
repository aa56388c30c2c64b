/*
 * Hands out copies of templates and takes them back for reuse. A spawn resolves its template to an
 * index in sources, then either reactivates a free entry of instances or builds a new one. An
 * entry's out flag and the list outOrder describe the same state and must change together. Objects
 * destroyed elsewhere leave empty refs behind, which Purge drops at the next spawn and the queries
 * skip until then. A registry finds pools by name and is emptied in the application's Reset phase.
 */
#include "engine/pool/Pool.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"

namespace engine {

namespace {

struct PoolRegistry {
    std::map<std::string, Ref<Pool>, std::less<>> pools;
};

PoolRegistry& Registry() {
    static PoolRegistry registry;
    // The Reset hook is added on first use only; adding it on each call would pile up hooks.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Application::AddHook(FramePhase::Reset, "Pools", [] { Registry().pools.clear(); });
    }
    return registry;
}

}  // namespace

// ---- templates --------------------------------------------------------------------------

size_t Pool::SourceOf(std::string_view path) {
    // An index is returned, not a reference, because sources may reallocate as it grows. Entries
    // are only appended, so an index stays right until Clear.
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i].byObject && sources[i].path == path) {
            return i;
        }
    }
    Source source;
    source.path = std::string(path);
    sources.push_back(std::move(source));
    return sources.size() - 1;
}

size_t Pool::SourceOf(const GameObject* templateObject) {
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].byObject && sources[i].templateId == templateObject->GetInstanceID()) {
            return i;
        }
    }
    Source source;
    source.templateObject = templateObject;
    source.templateId = templateObject->GetInstanceID();
    source.byObject = true;
    sources.push_back(std::move(source));
    return sources.size() - 1;
}

// ---- spawning ---------------------------------------------------------------------------

GameObject* Pool::Spawn(std::string_view templatePath, const Vector3& position, const Quaternion& rotation) {
    return SpawnFrom(SourceOf(templatePath), &position, &rotation);
}

GameObject* Pool::Spawn(std::string_view templatePath) { return SpawnFrom(SourceOf(templatePath), nullptr, nullptr); }

GameObject* Pool::Spawn(const GameObject* templateObject, const Vector3& position, const Quaternion& rotation) {
    if (!templateObject || !templateObject->IsAlive()) {
        return nullptr;
    }
    return SpawnFrom(SourceOf(templateObject), &position, &rotation);
}

GameObject* Pool::Spawn(const GameObject* templateObject) {
    if (!templateObject || !templateObject->IsAlive()) {
        return nullptr;
    }
    return SpawnFrom(SourceOf(templateObject), nullptr, nullptr);
}

GameObject* Pool::SpawnFrom(size_t source, const Vector3* position, const Quaternion* rotation) {
    if (!IsAlive()) {
        return nullptr;
    }
    // Destroyed entries must go first: one with out still false would match below, and Reuse would
    // then call through a null object.
    Purge();
    // The earliest built free instance wins, whatever the order of return: with A, B and C built,
    // and C then A given back, A is next.
    for (Instance& instance : instances) {
        if (!instance.out && instance.source == source) {
            return Reuse(instance, position, rotation);
        }
    }
    return Build(source, position, rotation);
}

// position and rotation come as a pair, both set or both null, as only position is tested. Without
// them the template's recorded pose is restored, since a reused instance may have been moved while
// out.
void Pool::Place(GameObject* object, const Source& source, const Vector3* position, const Quaternion* rotation) {
    Transform& placed = object->transform();
    if (placed.parent() != &transform()) {
        placed.SetParent(&transform(), false);
    }
    if (position) {
        placed.SetPositionAndRotation(*position, *rotation);
    } else if (source.poseKnown) {
        placed.SetLocalPosition(source.localPosition);
        placed.SetLocalRotation(source.localRotation);
    }
}

GameObject* Pool::Reuse(Instance& instance, const Vector3* position, const Quaternion* rotation) {
    GameObject* object = instance.object.Get();
    // The object is recorded and placed before activation, so its OnEnable sees it spawned and in
    // position. instance is not touched after SetActive, as OnEnable may spawn from this pool and
    // reallocate instances.
    instance.out = true;
    outOrder.push_back(instance.object);
    Place(object, sources[instance.source], position, rotation);
    object->SetActive(true);
    return object;
}

GameObject* Pool::Build(size_t sourceIndex, const Vector3* position, const Quaternion* rotation) {
    // The copy wakes only once it is placed and recorded, so its OnEnable sees it spawned.
    ConstructionScope scope;
    Source& source = sources[sourceIndex];
    GameObject* object = nullptr;
    if (!source.byObject) {
        object = Templates::Instantiate(source.path, &transform());
    } else if (source.templateObject) {
        object = Templates::Instantiate(source.templateObject.Get(), &transform());
    }
    if (!object) {
        return nullptr;
    }
    // The first copy supplies the template's own pose, read before Place can overwrite it; later
    // spawns without a pose reuse it.
    if (!source.poseKnown) {
        source.poseKnown = true;
        source.localPosition = object->transform().localPosition();
        source.localRotation = object->transform().localRotation();
    }
    Place(object, source, position, rotation);
    object->SetActive(true);
    instances.push_back(Instance{object, sourceIndex, true});
    outOrder.push_back(object);
    return object;
}

void Pool::Prewarm(std::string_view templatePath, int count) {
    std::vector<GameObject*> made;
    // All are spawned before one is given back; otherwise each Spawn would pick up the instance
    // just returned and only one would be made. Waiting instances count too: with 2 free, a count
    // of 5 builds 3 and leaves 5 free.
    for (int i = 0; i < count; ++i) {
        if (GameObject* object = Spawn(templatePath)) {
            made.push_back(object);
        }
    }
    for (GameObject* object : made) {
        Despawn(object);
    }
}

void Pool::Prewarm(const GameObject* templateObject, int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
        if (GameObject* object = Spawn(templateObject)) {
            made.push_back(object);
        }
    }
    for (GameObject* object : made) {
        Despawn(object);
    }
}

// ---- giving back ------------------------------------------------------------------------

Pool::Instance* Pool::Find(const GameObject* object) {
    if (!object) {
        return nullptr;
    }
    for (Instance& instance : instances) {
        if (instance.object == object) {
            return &instance;
        }
    }
    return nullptr;
}

bool Pool::Despawn(GameObject* object, bool deactivate) {
    Instance* instance = Find(object);
    if (!instance || !instance->out || !object->IsAlive()) {
        return false;
    }
    // Marked free before SetActive, whose OnDisable may call back into this pool: a nested Despawn
    // of the same object then returns false. instance may dangle after that call and is not used
    // again.
    instance->out = false;
    std::erase_if(outOrder, [&](const Ref<GameObject>& ref) { return ref == object; });
    if (deactivate) {
        object->SetActive(false);
    }
    // Both are tested again because callbacks may have destroyed the pool or the object.
    if (IsAlive() && object->IsAlive() && object->transform().parent() != &transform()) {
        object->transform().SetParent(&transform(), true);
    }
    return true;
}

void Pool::DespawnAll(bool deactivate) {
    // Spawned() returns a copy, which the loop needs because Despawn erases from outOrder.
    for (GameObject* object : Spawned()) {
        Despawn(object, deactivate);
    }
}

void Pool::Forget(const GameObject* object) {
    std::erase_if(instances, [&](const Instance& instance) { return instance.object == object; });
    std::erase_if(outOrder, [&](const Ref<GameObject>& ref) { return ref == object; });
}

void Pool::DestroyAll() {
    for (GameObject* object : Spawned()) {
        // Forgotten first, so callbacks during the destruction no longer find the object in this
        // pool.
        Forget(object);
        Object::DestroyImmediate(object);
    }
}

void Pool::Clear() {
    // The lists are emptied before anything is destroyed, so callbacks meet an empty pool. The
    // copies are refs, not raw pointers, because destroying one object may take another with it,
    // and that one is then skipped.
    std::vector<Ref<GameObject>> all;
    for (const Instance& instance : instances) {
        all.push_back(instance.object);
    }
    instances.clear();
    outOrder.clear();
    sources.clear();
    for (const Ref<GameObject>& object : all) {
        if (object) {
            Object::DestroyImmediate(object.Get());
        }
    }
}

// ---- queries ----------------------------------------------------------------------------

void Pool::Purge() {
    std::erase_if(instances, [](const Instance& instance) { return !instance.object; });
    std::erase_if(outOrder, [](const Ref<GameObject>& ref) { return !ref; });
}

bool Pool::IsSpawned(const GameObject* object) const {
    if (!object || !object->IsAlive()) {
        return false;
    }
    return std::any_of(outOrder.begin(), outOrder.end(), [&](const Ref<GameObject>& ref) { return ref == object; });
}

std::vector<GameObject*> Pool::Spawned() const {
    std::vector<GameObject*> spawned;
    spawned.reserve(outOrder.size());
    Spawned(spawned);
    return spawned;
}

void Pool::Spawned(std::vector<GameObject*>& spawned) const {
    spawned.clear();
    for (const Ref<GameObject>& ref : outOrder) {
        if (GameObject* object = ref.Get()) {
            spawned.push_back(object);
        }
    }
}

size_t Pool::SpawnedCount() const {
    return static_cast<size_t>(std::count_if(outOrder.begin(), outOrder.end(), [](const auto& ref) { return bool(ref); }));
}

size_t Pool::AvailableCount() const {
    return static_cast<size_t>(std::count_if(instances.begin(), instances.end(),
                                             [](const Instance& instance) { return !instance.out && instance.object; }));
}

// ---- registry ---------------------------------------------------------------------------

Pool* PoolManager::Create(std::string name, GameObject* owner) {
    PoolRegistry& registry = Registry();
    if (!owner) {
        owner = GameObject::Create(name);
    }
    Pool* pool = owner->AddComponent<Pool>(name);
    auto it = registry.pools.find(name);
    // The warning is for a live earlier pool only. That pool stays on its object and works through
    // pointers already held, but Get no longer finds it.
    if (it != registry.pools.end() && it->second && it->second.Get() != pool) {
        Log::Warning("A second pool named \"" + name + "\" replaces the first");
    }
    registry.pools[std::move(name)] = pool;
    return pool;
}

Pool* PoolManager::Get(std::string_view name) {
    PoolRegistry& registry = Registry();
    auto it = registry.pools.find(name);
    if (it == registry.pools.end()) {
        return nullptr;
    }
    // The pool died with its object; the stale entry is erased on lookup.
    if (!it->second) {
        registry.pools.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

}  // namespace engine
