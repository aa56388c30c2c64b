#pragma once
// The humanoid skeleton every walking zombie's body is built on: "Bip001" and its bones,
// with one rest pose. Every bone rests unrotated; the pose lies in the bones' offsets (legs
// and arms hang straight down, the character faces +z, its left is -x), so a clip's angle
// keys are turns away from rest.

#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout::content {

struct HumanoidBone {
    std::string_view name;
    // Empty for "Bip001", which goes under the body's root.
    std::string_view parent;
    // Rest offset from the parent, in metres.
    engine::Vector3 restPosition;
};

// Parents before children.
std::span<const HumanoidBone> HumanoidBones();

// The rest offset of "Bip001" below the body's root: the hips' height.
inline constexpr float kHumanoidHipHeight = 0.97f;

// Builds "Bip001" and its bones at rest under the root and returns "Bip001".
engine::GameObject* BuildHumanoidSkeleton(engine::GameObject* root);

// Puts every bone found below the root back at rest (rotation and offset).
void ApplyHumanoidRestPose(engine::GameObject* root);

// The "/"-joined path of a bone below the body's root ("Bip001/Bip001 Pelvis/..."); empty
// for a name that is not a bone of the skeleton.
std::string HumanoidBonePath(std::string_view bone);

}  // namespace holdout::content
