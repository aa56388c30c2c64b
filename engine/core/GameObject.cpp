/*
 * Implements scene nodes: active state down the hierarchy, layers, component ownership, message
 * delivery and lookup by name, path or tag. Each object stores only its own active flag; the
 * effective state is worked out on demand by walking up the parents. Changes that others must
 * react to are handed to the World, which also supplies the roots where the static searches begin.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool active) : objectName(std::move(name)), activeFlag(active) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, bool active) {
    return World::Get().CreateObject(std::move(name), active);
}

// Climbs from this object to its root and stops at the first flag that is off, so an object whose
// own flag is on still counts as inactive under a switched-off ancestor.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* node = this; node; node = node->transformPtr->parent() ? &node->transformPtr->parent()->gameObject() : nullptr) {
        if (!node->activeFlag) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeFlag || !IsAlive()) {
        return;
    }
    // The effective state is taken before and after the change, and the world hears only of a real
    // difference. Under an inactive parent both readings are false, so the flag changes silently
    // and takes effect once the parent is activated.
    const bool wasActive = activeInHierarchy();
    activeFlag = value;
    if (wasActive != activeInHierarchy()) {
        World::Get().OnHierarchyActiveChanged(this, wasActive);
    }
}

void GameObject::SetActiveRecursively(bool value) {
    SetActive(value);
    // Held in a local list because SetActive notifies the world. SetLayerRecursively iterates
    // directly, since setting a layer notifies nobody.
    const std::vector<Transform*> children = transformPtr->Children();
    for (Transform* child : children) {
        child->gameObject().SetActiveRecursively(value);
    }
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        throw std::out_of_range("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    }
    layerIndex = value;
}

void GameObject::SetLayerRecursively(int value) {
    // An invalid layer throws here at the first node, before any layer in the subtree has changed.
    SetLayer(value);
    for (Transform* child : transformPtr->Children()) {
        child->gameObject().SetLayerRecursively(value);
    }
}

int GameObject::sceneIndex() const { return scene; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) {
        throw MissingReferenceError("Cannot add a component to the destroyed object '" + objectName + "'");
    }
    Component* raw = component.get();
    // Owner and list entry are both set before the world is notified, so code reached from there
    // can already use gameObject() and find the component. The raw pointer stays valid when the
    // list grows, because only the owning pointers move.
    raw->owner = this;
    components.push_back(std::move(component));
    World::Get().OnComponentAdded(raw);
    return raw;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> list;
    list.reserve(components.size());
    for (const auto& component : components) {
        // Destroyed components can still sit in the list, so they are filtered out here.
        if (component->IsAlive()) {
            list.push_back(component.get());
        }
    }
    return list;
}

void GameObject::SendMessage(std::string_view message, const MessageArg& arg) const {
    // A snapshot: a handler may add or destroy components of this object.
    ScratchList<Behaviour*> behaviours;
    GetComponents(*behaviours);
    for (Behaviour* behaviour : *behaviours) {
        // Checked again for each entry, since an earlier handler may have destroyed a behaviour
        // later in the snapshot.
        if (!behaviour->IsAlive()) {
            continue;
        }
        // Caught per behaviour, so one failing handler is logged and the rest still get the
        // message.
        try {
            behaviour->ReceiveMessage(message, arg);
        } catch (const std::exception& error) {
            Log::Error("Exception in message " + std::string(message) + " of '" + objectName + "': " + error.what());
        }
    }
}

void GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) const {
    SendMessage(message, arg);
    // Read after this object's own handlers have run, so children they attached or detached are
    // taken into account.
    const std::vector<Transform*> children = transformPtr->Children();
    for (Transform* child : children) {
        if (child->IsAlive()) {
            child->gameObject().BroadcastMessage(message, arg);
        }
    }
}

namespace {
GameObject* FindActiveByName(Transform* node, std::string_view name) {
    GameObject& object = node->gameObject();
    // An inactive node ends the search of its whole branch, as nothing below it can be active in
    // the hierarchy.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (Transform* child : node->Children()) {
        if (GameObject* found = FindActiveByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Visits a node before its children and skips inactive branches. The children are read after the
// visit, and the visitor has no way to stop the walk.
template <class Visit>
void WalkActive(Transform* node, Visit&& visit) {
    if (!node->gameObject().activeInHierarchy()) {
        return;
    }
    visit(node->gameObject());
    for (Transform* child : node->Children()) {
        WalkActive(child, visit);
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) {
        nameOrPath.remove_prefix(1);
    }
    // A plain "Door" is searched at every depth, while "/Door" matches roots only. For "/A/B/C"
    // the prefix is removed, the slash is found at 1, the root name is "A" and root->Find gets
    // "B/C".
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos && !fromRoot) {
        for (Transform* root : World::Get().AllRoots()) {
            if (GameObject* found = FindActiveByName(root, nameOrPath)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Transform* root : World::Get().AllRoots()) {
        if (root->gameObject().name() != rootName) {
            continue;
        }
        Transform* found = slash == std::string_view::npos ? root : root->Find(nameOrPath.substr(slash + 1));
        // Roots may share a name, so a missing or inactive result moves on to the next root
        // instead of ending the search.
        if (found && found->gameObject().activeInHierarchy()) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    for (Transform* root : World::Get().AllRoots()) {
        WalkActive(root, [&](GameObject& object) {
            // The walk goes on through the rest of this root after a match, so the test on `found`
            // keeps the first one.
            if (!found && object.CompareTag(tag)) {
                found = &object;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Transform* root : World::Get().AllRoots()) {
        WalkActive(root, [&](GameObject& object) {
            if (object.CompareTag(tag)) {
                found.push_back(&object);
            }
        });
    }
    return found;
}

void DontDestroyOnLoad(GameObject* object) {
    if (object && object->IsAlive()) {
        World::Get().MoveToScene(object, kPersistentScene);
    }
}

}  // namespace engine
