#pragma once
// Named pools of template instances. A pool is a component of its own object, which is the
// parent of every instance it makes, so it dies with that object (and its scene).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// One pool serves several templates, named by resource path or held as template objects
// (Templates::LoadTemplate). Instances out are active; given back, they return under the
// pool's object. Instances destroyed by others simply leave the pool.
class Pool : public Component {
public:
    explicit Pool(std::string name) : registeredName(std::move(name)) {}

    // The name it is registered under (name() is its object's).
    const std::string& poolName() const { return registeredName; }

    // An active instance under the pool's object: a given-back one when there is one (its
    // reactivation runs OnEnable; one given back without deactivation is still active and
    // gets none), else a new copy. Without a pose it takes the template's own local pose.
    // nullptr when the template does not exist.
    GameObject* Spawn(std::string_view templatePath, const Vector3& position, const Quaternion& rotation);
    GameObject* Spawn(std::string_view templatePath);
    GameObject* Spawn(const GameObject* templateObject, const Vector3& position, const Quaternion& rotation);
    GameObject* Spawn(const GameObject* templateObject);

    // Makes count instances ready: spawns them and gives them back.
    void Prewarm(std::string_view templatePath, int count);
    void Prewarm(const GameObject* templateObject, int count);

    // Gives an instance back, deactivating it unless asked not to. False, doing nothing,
    // for an object this pool does not have out.
    bool Despawn(GameObject* object, bool deactivate = true);
    void DespawnAll(bool deactivate = true);
    // Destroys at once every instance out.
    void DestroyAll();
    // Destroys at once every instance, out or given back, and forgets the templates.
    void Clear();

    bool IsSpawned(const GameObject* object) const;
    // The instances out, in the order they were spawned.
    std::vector<GameObject*> Spawned() const;
    // The same into a list the caller keeps, which is cleared first.
    void Spawned(std::vector<GameObject*>& spawned) const;
    size_t SpawnedCount() const;
    // Given-back instances waiting for reuse.
    size_t AvailableCount() const;

private:
    struct Source {
        std::string path;               // a template path, or
        Ref<const GameObject> templateObject;  // a template object
        uint64_t templateId = 0;
        bool byObject = false;
        bool poseKnown = false;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    struct Instance {
        Ref<GameObject> object;
        size_t source = 0;
        bool out = false;
    };

    size_t SourceOf(std::string_view path);
    size_t SourceOf(const GameObject* templateObject);
    GameObject* SpawnFrom(size_t source, const Vector3* position, const Quaternion* rotation);
    GameObject* Reuse(Instance& instance, const Vector3* position, const Quaternion* rotation);
    GameObject* Build(size_t source, const Vector3* position, const Quaternion* rotation);
    void Place(GameObject* object, const Source& source, const Vector3* position, const Quaternion* rotation);
    Instance* Find(const GameObject* object);
    void Forget(const GameObject* object);
    void Purge();

    std::string registeredName;
    std::vector<Source> sources;
    std::vector<Instance> instances;
    std::vector<Ref<GameObject>> outOrder;
};

class PoolManager {
public:
    // A pool on the given object, or on a new object of that name at the root of the active
    // scene. A second pool of a name replaces the first in the registry.
    static Pool* Create(std::string name, GameObject* owner = nullptr);
    // nullptr when there is no such pool, or its object has been destroyed.
    static Pool* Get(std::string_view name);
};

}  // namespace engine
