/*
 * Makes object trees by running the builder registered for a path, and copies a live object by
 * running its builder again rather than duplicating it. The Instantiate overloads and LoadTemplate
 * all go through Build and differ in the finishing step they hand it. Build records the path on
 * the root, which is what later allows that object to be copied.
 */
#include "engine/resources/Templates.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct TemplateState {
    std::map<std::string, Templates::Builder, std::less<>> builders;
    std::map<std::string, Ref<GameObject>, std::less<>> templateObjects;
    Ref<GameObject> hiddenRoot;
};

TemplateState& State() {
    static TemplateState state;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        // A reset drops what was built but leaves the builders, so registered paths work again
        // afterwards.
        Application::AddHook(FramePhase::Reset, "Templates", [] {
            State().templateObjects.clear();
            State().hiddenRoot.Reset();
        });
    }
    return state;
}

// Runs the builder inside a construction scope; `finish` sets up the root before any of
// the tree wakes.
template <class Finish>
GameObject* Build(std::string_view path, Finish&& finish) {
    TemplateState& state = State();
    auto it = state.builders.find(path);
    if (it == state.builders.end()) {
        return nullptr;
    }
    // A copy: the builder may register templates itself.
    const Templates::Builder builder = it->second;
    // Declared before the builder runs and alive until return; a narrower scope would end before
    // finish and wake the tree with the wrong name or parent.
    ConstructionScope scope;
    GameObject* root = nullptr;
    try {
        root = builder();
    } catch (const std::exception& error) {
        Log::Error("Building template \"" + std::string(path) + "\" failed: " + error.what());
        return nullptr;
    }
    if (!root || !root->IsAlive()) {
        Log::Error("Template \"" + std::string(path) + "\" built no object");
        return nullptr;
    }
    root->SetTemplatePath(std::string(path));
    finish(root);
    return root;
}

void MarkAsClone(GameObject* root) { root->SetName(root->name() + "(Clone)"); }

void Place(GameObject* root, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // The parent comes first: the pose is a world pose, and parenting afterwards without keeping
    // it would shift the root by the parent's pose.
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    root->transform().SetPositionAndRotation(position, rotation);
}

bool CanCopy(const GameObject* live) {
    if (!live || !live->IsAlive()) {
        Log::Error("The object to copy has been destroyed");
        return false;
    }
    if (live->templatePath().empty()) {
        Log::Error("Cannot copy \"" + live->name() + "\": it was not built from a template");
        return false;
    }
    return true;
}

// What a copy takes over from the object it copies, beyond what its template builds.
void CopyLiveState(const GameObject* live, GameObject* copy) {
    // The suffix goes onto the live name, so copying "Player(Clone)" gives "Player(Clone)(Clone)".
    copy->SetName(live->name() + "(Clone)");
    copy->SetLayer(live->layer());
    copy->SetTag(live->tag());
    copy->transform().SetLocalScale(live->transform().localScale());
    // Takes the object's own flag, not its state in the hierarchy: a copy of a template object
    // under the inactive hidden root can still come out active.
    copy->SetActive(live->activeSelf());
}

}  // namespace

void Templates::Register(std::string path, Builder builder) { State().builders[std::move(path)] = std::move(builder); }

void Templates::Unregister(std::string_view path) {
    TemplateState& state = State();
    if (auto it = state.builders.find(path); it != state.builders.end()) {
        state.builders.erase(it);
    }
}

bool Templates::Has(std::string_view path) { return State().builders.find(path) != State().builders.end(); }

GameObject* Templates::Instantiate(std::string_view path) { return Build(path, MarkAsClone); }

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    return Build(path, [&](GameObject* root) {
        MarkAsClone(root);
        if (parent) {
            root->transform().SetParent(parent, false);
        }
    });
}

GameObject* Templates::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(path, [&](GameObject* root) {
        MarkAsClone(root);
        Place(root, position, rotation, parent);
    });
}

GameObject* Templates::Instantiate(const GameObject* live) {
    if (!CanCopy(live)) {
        return nullptr;
    }
    // The copy is not put under the live object's parent, so the world pose keeps it in the same
    // place where local values might not.
    const Vector3 position = live->transform().position();
    const Quaternion rotation = live->transform().rotation();
    return Build(live->templatePath(), [&](GameObject* copy) {
        copy->transform().SetPositionAndRotation(position, rotation);
        CopyLiveState(live, copy);
    });
}

GameObject* Templates::Instantiate(const GameObject* live, Transform* parent) {
    if (!CanCopy(live)) {
        return nullptr;
    }
    return Build(live->templatePath(), [&](GameObject* copy) {
        if (parent) {
            copy->transform().SetParent(parent, false);
        }
        // Local values keep the same offset under the new parent: local (1, 0, 0) under an
        // unrotated, unscaled parent at (10, 0, 0) ends up at (11, 0, 0).
        copy->transform().SetLocalPosition(live->transform().localPosition());
        copy->transform().SetLocalRotation(live->transform().localRotation());
        CopyLiveState(live, copy);
    });
}

GameObject* Templates::Instantiate(const GameObject* live, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    if (!CanCopy(live)) {
        return nullptr;
    }
    return Build(live->templatePath(), [&](GameObject* copy) {
        Place(copy, position, rotation, parent);
        CopyLiveState(live, copy);
    });
}

GameObject* Templates::LoadTemplate(std::string_view path) {
    TemplateState& state = State();
    // An entry outlives its object, so the reference is tested too; once the object is destroyed,
    // the template is built anew.
    if (auto it = state.templateObjects.find(path); it != state.templateObjects.end() && it->second) {
        return it->second.Get();
    }
    if (!Has(path)) {
        return nullptr;
    }
    if (!state.hiddenRoot) {
        GameObject* hidden = GameObject::Create("[Templates]", false);
        DontDestroyOnLoad(hidden);
        state.hiddenRoot = hidden;
    }
    Transform* hiddenRoot = &state.hiddenRoot->transform();
    // Parenting happens within the construction scope, so the object is under the inactive root
    // before it could wake. It keeps the builder's name, which gives its copies the suffix once.
    GameObject* object = Build(path, [&](GameObject* root) { root->transform().SetParent(hiddenRoot, false); });
    // A failed build is not cached, so the next call tries again.
    if (object) {
        state.templateObjects[std::string(path)] = object;
    }
    return object;
}

}  // namespace engine
