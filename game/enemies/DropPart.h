#pragma once
// A limb that has fallen off: posed like the zombie's skeleton at the moment of the cut.

#include "engine/core/GameObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace holdout {

class DropPart : public engine::Behaviour {
public:
    // Every object from root down takes the local pose of the object at the same path below parent.
    void MapToParentBones(engine::GameObject* parent);

    engine::Ref<engine::SkinnedMeshRenderer> meshRender;
    // The top of the limb's own bones.
    engine::Ref<engine::Transform> root;
};

}  // namespace holdout
