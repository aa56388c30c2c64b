#pragma once
// Base of every scene object and component, and the weak handle that refers to one.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Raised when code uses a handle whose object has been destroyed; the frame loop logs it.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId; }
    bool IsAlive() const { return life->alive; }
    // Destroy was asked for and takes effect at the end of this frame.
    bool isDestroyPending() const { return destroyPending; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }

    // Destroy at the end of the frame (or after a delay in game seconds).
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroy at once.
    static void DestroyImmediate(Object* object);

protected:
    friend class World;
    void MarkDestroyed() { life->alive = false; }

private:
    bool destroyPending = false;
    uint64_t instanceId;
    std::shared_ptr<ObjectLife> life;
};

// Weak handle to a scene object or component: reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) {
            life = object->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (life && life->alive) ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        target = nullptr;
        life.reset();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* Checked() const {
        T* object = Get();
        if (!object) {
            throw MissingReferenceError(std::string("The object of type ") + typeid(T).name() +
                                        " has been destroyed but you are still trying to access it.");
        }
        return object;
    }

    T* target = nullptr;
    std::shared_ptr<ObjectLife> life;
};

}  // namespace engine
