#pragma once
// Bases that give a class one instance reached from everywhere.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/core/framework/Singleton.h"

namespace holdout {

// The class name as written, without namespaces: "[@KvSystem]" names a made-up holder.
template <class T>
std::string TypeNameOf() {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : typeid(T).name();
    std::free(readable);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A scene component found or made on first use; the slot refills after its object is destroyed.
template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* instance() {
        if (!singleton) {
            singleton = engine::FindObjectOfType<T>();
        }
        if (!singleton) {
            engine::GameObject* holder = engine::GameObject::Create("[@" + TypeNameOf<T>() + "]");
            singleton = holder->AddComponent<T>();
        }
        return singleton.Get();
    }
    static bool IsInstanceValid() { return static_cast<bool>(singleton); }
    // The instance when one exists; never makes one (for code that may run before it exists).
    static T* FindInstance() {
        if (!singleton) {
            singleton = engine::FindObjectOfType<T>();
        }
        return singleton.Get();
    }

private:
    static inline engine::Ref<T> singleton;
};

// Fills its slot when created; empty again when that component is destroyed.
template <class T>
class ManualSingletonMono : public engine::Behaviour {
public:
    static T* instance() { return slot.Get(); }

    void Awake() override {
        if (!slot) {
            T* found = engine::FindObjectOfType<T>();
            if (!found) {
                found = engine::GameObject::Create("[@" + TypeNameOf<T>() + "]")->template AddComponent<T>();
            }
            slot = found;
        }
    }
    void OnDestroy() override {
        if (slot.Get() == static_cast<T*>(this)) {
            slot.Reset();
        }
    }

private:
    static inline engine::Ref<T> slot;
};

// A scene component with a script name and no behaviour of its own.
class GBehaviour : public engine::Behaviour {
public:
    std::string _scriptName;
};

}  // namespace holdout
