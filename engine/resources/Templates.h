#pragma once
// Templates: builders registered by resource path ("Prefab/Player/Player") that make an
// object tree with its components and field values. Instantiating one runs its builder.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Templates {
public:
    // Creates the template's root (and its tree) and returns the root. It runs inside a
    // ConstructionScope, so Awake and OnEnable come after the whole tree is built.
    using Builder = std::function<GameObject*()>;

    // A second registration of a path replaces the first. Registrations outlive engine resets.
    static void Register(std::string path, Builder builder);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);

    // A new copy named after the template's root with "(Clone)" appended, recording its path.
    // nullptr when no template has the path or its builder fails. Without a pose the copy
    // keeps the pose its builder gave it; with a parent it goes under it, at the given
    // world pose (or, without a pose, at the builder's local one).
    static GameObject* Instantiate(std::string_view path);
    static GameObject* Instantiate(std::string_view path, Transform* parent);
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    // A copy of a live object (or of a template object): rebuilt from its template path,
    // then given its name + "(Clone)", its active flag, layer, tag and local scale, and
    // without a pose its local position and rotation. An object with no template path
    // cannot be copied: nullptr and an error.
    static GameObject* Instantiate(const GameObject* live);
    static GameObject* Instantiate(const GameObject* live, Transform* parent);
    static GameObject* Instantiate(const GameObject* live, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    // The template as an object, for code that holds a template rather than a path: built
    // once, never started (it sits under a hidden inactive root that survives scene loads),
    // and cached until it is destroyed or the engine resets. nullptr when there is none.
    // Note that finds that include inactive objects see template objects.
    static GameObject* LoadTemplate(std::string_view path);
};

}  // namespace engine
