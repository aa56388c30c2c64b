#pragma once
// Template members of GameObject and Component.

#include "engine/core/World.h"

namespace engine {

namespace detail {
// A callback is Behaviour's own when T's name for it is Behaviour's member; an override that
// cannot be named here (private, overloaded) counts as one.
template <class T>
constexpr bool OverridesContactCallback() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return false;
    } else {
        constexpr bool triggerEnter =
            requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider*)>; };
        constexpr bool triggerStay =
            requires { requires std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider*)>; };
        constexpr bool triggerExit =
            requires { requires std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider*)>; };
        constexpr bool collisionEnter = requires {
            requires std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)>;
        };
        constexpr bool collisionExit = requires {
            requires std::is_same_v<decltype(&T::OnCollisionExit), void (Behaviour::*)(const Collision&)>;
        };
        return !(triggerEnter && triggerStay && triggerExit && collisionEnter && collisionExit);
    }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (detail::OverridesContactCallback<T>()) {
        static_cast<Behaviour*>(raw)->CountAsContactListener();
    }
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (component->IsAlive()) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const {
    found.clear();
    for (const auto& component : components) {
        if (component->IsAlive()) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
}

namespace detail {
template <class T, class Visit>
bool WalkComponents(const GameObject& object, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !object.activeInHierarchy()) {
        return false;
    }
    ScratchList<T*> matches;
    object.GetComponents(*matches);
    for (T* match : *matches) {
        if (visit(match)) {
            return true;
        }
    }
    for (Transform* child : object.transform().Children()) {
        if (WalkComponents<T>(child->gameObject(), includeInactive, visit)) {
            return true;
        }
    }
    return false;
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::WalkComponents<T>(*this, includeInactive, [&](T* match) {
        found = match;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    GetComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    detail::WalkComponents<T>(*this, includeInactive, [&](T* match) {
        found.push_back(match);
        return false;
    });
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = &transform(); node; node = node->parent()) {
        if (T* match = node->gameObject().template GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Transform* root : World::Get().AllRoots()) {
        if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Transform* root : World::Get().AllRoots()) {
        auto part = root->gameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

}  // namespace engine
