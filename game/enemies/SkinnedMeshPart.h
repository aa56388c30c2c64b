#pragma once
// A model part's mesh bound to the zombie's own bones by their paths below the zombie's root,
// so that a swapped-in variant follows the zombie's skeleton.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace holdout {

class SkinnedMeshPart : public engine::Behaviour {
public:
    // The renderer's bone i becomes the object at bonesName[i] below root (none when missing).
    void MapMeshToParentBones(engine::Transform* root);
    void Start() override;

    std::vector<std::string> bonesName;
    // Binds to the parent's bones before the first frame.
    bool autoMapBones = false;
};

}  // namespace holdout
