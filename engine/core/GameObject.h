#pragma once
// A named node of the scene: active flag, layer, tag, transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    // A new object at the root of the active scene, active unless asked otherwise.
    static GameObject* Create(std::string name = "GameObject", bool active = true);
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // A recursive set of own active flags.
    void SetActiveRecursively(bool value);

    int layer() const { return layerIndex; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    const std::string& tag() const { return tagName; }
    void SetTag(std::string value) { tagName = std::move(value); }
    bool CompareTag(std::string_view value) const { return tagName == value; }

    Transform& transform() const { return *transformPtr; }
    // The scene this object belongs to: a build index, or kPersistentScene.
    int sceneIndex() const;
    // The resource path of the template this object was built from, if any.
    const std::string& templatePath() const { return templateName; }
    void SetTemplatePath(std::string value) { templateName = std::move(value); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into a list the caller keeps, which is cleared first.
    template <class T>
    void GetComponents(std::vector<T*>& found) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* FindOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    // Components in attachment order, the transform first.
    std::vector<Component*> Components() const;

    // Reaches every behaviour of this object that handles the name; none is fine.
    void SendMessage(std::string_view message, const MessageArg& arg = {}) const;
    // The same for this object and every descendant, node first.
    void BroadcastMessage(std::string_view message, const MessageArg& arg = {}) const;

    // Active objects only; a name with "/" is a path from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, bool active);
    Component* Attach(std::unique_ptr<Component> component);

    std::string objectName;
    std::string tagName = "Untagged";
    std::string templateName;
    bool activeFlag = true;
    int layerIndex = 0;
    Transform* transformPtr = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    int scene = 0;
};

// Depth first, node before children, roots in scene order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// Marks a root object (or the root of the given object) to survive scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/core/GameObject.inl"
