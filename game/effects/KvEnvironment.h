#pragma once
// The battle's environment objects (props and effects placed around the scene).
//
// Until the environment objects exist it places nothing, keeps the places it drew and records
// the objects destroyed; it has no hit volumes of its own.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/framework/SingletonMono.h"
#include "game/core/framework/FastCollider.h"
#include "game/effects/ControlDynamicObject.h"

namespace holdout {

class KvEnvironment : public SingletonMono<KvEnvironment> {
public:
    // Draws a free environment place of the current scene for one more object.
    void CreateEnvironment();
    void DespawnAll() { placed.clear(); }
    void DestroyEnvironment(ControlDynamicObject* object, eTypeDynamicObject type) {
        destroyed.push_back({object, type});
    }

    struct Destroyed {
        engine::Ref<ControlDynamicObject> object;
        eTypeDynamicObject type;
    };

    // The hit volumes of the objects it placed.
    std::vector<engine::Ref<FastCollider>> fastColliderSpawned;
    std::vector<engine::Vector3> placed;
    std::vector<Destroyed> destroyed;
};

}  // namespace holdout
