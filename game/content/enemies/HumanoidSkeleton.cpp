/*
 * Holds the one table of bones and derives everything else from it: the object tree, the rest pose
 * and the bone paths. Building walks the table once and hangs each bone under a parent made
 * earlier, so the table's order matters. Resetting a pose goes through HumanoidBonePath, whose
 * paths match the tree that BuildHumanoidSkeleton makes; a renamed or moved bone therefore changes
 * both together.
 */
#include "game/content/enemies/HumanoidSkeleton.h"

#include <array>
#include <map>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace holdout::content {

using engine::Vector3;

namespace {

// Hips at about 0.97 m, the head's top at about 1.75 m, the feet on the ground.
constexpr std::array kBones = {
    HumanoidBone{"Bip001", "", {0.0f, kHumanoidHipHeight, 0.0f}},
    HumanoidBone{"Bip001 Pelvis", "Bip001", {0.0f, 0.0f, 0.0f}},
    HumanoidBone{"Bip001 Spine", "Bip001 Pelvis", {0.0f, 0.08f, 0.0f}},
    HumanoidBone{"Bip001 Spine1", "Bip001 Spine", {0.0f, 0.12f, 0.0f}},
    HumanoidBone{"Bip001 Spine2", "Bip001 Spine1", {0.0f, 0.14f, 0.0f}},
    HumanoidBone{"Bip001 Neck", "Bip001 Spine2", {0.0f, 0.16f, 0.0f}},
    HumanoidBone{"Bip001 Head", "Bip001 Neck", {0.0f, 0.08f, 0.01f}},
    HumanoidBone{"Bip001 HeadNub", "Bip001 Head", {0.0f, 0.2f, 0.0f}},

    HumanoidBone{"Bip001 L Clavicle", "Bip001 Neck", {-0.04f, -0.03f, 0.0f}},
    HumanoidBone{"Bip001 L UpperArm", "Bip001 L Clavicle", {-0.15f, 0.0f, 0.0f}},
    HumanoidBone{"Bip001 L Forearm", "Bip001 L UpperArm", {0.0f, -0.28f, 0.0f}},
    HumanoidBone{"Bip001 L Hand", "Bip001 L Forearm", {0.0f, -0.25f, 0.0f}},
    HumanoidBone{"Bip001 L Finger0", "Bip001 L Hand", {0.0f, -0.02f, 0.03f}},
    HumanoidBone{"Bip001 L Finger01", "Bip001 L Finger0", {0.0f, -0.03f, 0.01f}},
    HumanoidBone{"Bip001 L Finger02", "Bip001 L Finger01", {0.0f, -0.025f, 0.0f}},
    HumanoidBone{"Bip001 L Finger0Nub", "Bip001 L Finger02", {0.0f, -0.02f, 0.0f}},
    HumanoidBone{"Bip001 L Finger1", "Bip001 L Hand", {0.0f, -0.08f, 0.0f}},
    HumanoidBone{"Bip001 L Finger11", "Bip001 L Finger1", {0.0f, -0.04f, 0.0f}},
    HumanoidBone{"Bip001 L Finger12", "Bip001 L Finger11", {0.0f, -0.03f, 0.0f}},

    HumanoidBone{"Bip001 R Clavicle", "Bip001 Neck", {0.04f, -0.03f, 0.0f}},
    HumanoidBone{"Bip001 R UpperArm", "Bip001 R Clavicle", {0.15f, 0.0f, 0.0f}},
    HumanoidBone{"Bip001 R Forearm", "Bip001 R UpperArm", {0.0f, -0.28f, 0.0f}},
    HumanoidBone{"Bip001 R Hand", "Bip001 R Forearm", {0.0f, -0.25f, 0.0f}},
    HumanoidBone{"Bip001 R Finger0", "Bip001 R Hand", {0.0f, -0.02f, 0.03f}},
    HumanoidBone{"Bip001 R Finger01", "Bip001 R Finger0", {0.0f, -0.03f, 0.01f}},
    HumanoidBone{"Bip001 R Finger02", "Bip001 R Finger01", {0.0f, -0.025f, 0.0f}},
    HumanoidBone{"Bip001 R Finger0Nub", "Bip001 R Finger02", {0.0f, -0.02f, 0.0f}},
    HumanoidBone{"Bip001 R Finger1", "Bip001 R Hand", {0.0f, -0.08f, 0.0f}},
    HumanoidBone{"Bip001 R Finger11", "Bip001 R Finger1", {0.0f, -0.04f, 0.0f}},
    HumanoidBone{"Bip001 R Finger12", "Bip001 R Finger11", {0.0f, -0.03f, 0.0f}},

    HumanoidBone{"Bip001 L Thigh", "Bip001 Spine", {-0.1f, -0.1f, 0.0f}},
    HumanoidBone{"Bip001 L Calf", "Bip001 L Thigh", {0.0f, -0.43f, 0.0f}},
    HumanoidBone{"Bip001 L Foot", "Bip001 L Calf", {0.0f, -0.42f, 0.0f}},
    HumanoidBone{"Bip001 L Toe0", "Bip001 L Foot", {0.0f, -0.06f, 0.12f}},
    HumanoidBone{"Bip001 L Toe0Nub", "Bip001 L Toe0", {0.0f, 0.0f, 0.06f}},

    HumanoidBone{"Bip001 R Thigh", "Bip001 Spine", {0.1f, -0.1f, 0.0f}},
    HumanoidBone{"Bip001 R Calf", "Bip001 R Thigh", {0.0f, -0.43f, 0.0f}},
    HumanoidBone{"Bip001 R Foot", "Bip001 R Calf", {0.0f, -0.42f, 0.0f}},
    HumanoidBone{"Bip001 R Toe0", "Bip001 R Foot", {0.0f, -0.06f, 0.12f}},
    HumanoidBone{"Bip001 R Toe0Nub", "Bip001 R Toe0", {0.0f, 0.0f, 0.06f}},
};

// Linear search by exact name. The pointer leads into the constant table, so it stays valid for
// the whole run; null means that the name is not a bone.
const HumanoidBone* FindBone(std::string_view name) {
    for (const HumanoidBone& bone : kBones) {
        if (bone.name == name) {
            return &bone;
        }
    }
    return nullptr;
}

}  // namespace

// A view of the constant table, not a copy, so callers may keep it.
std::span<const HumanoidBone> HumanoidBones() { return kBones; }

engine::GameObject* BuildHumanoidSkeleton(engine::GameObject* root) {
    // The keys are views of the table's own string literals, which outlive the map.
    std::map<std::string_view, engine::GameObject*> made;
    for (const HumanoidBone& bone : kBones) {
        engine::GameObject* object = engine::GameObject::Create(std::string(bone.name));
        // The lookup throws if a parent is missing or listed after its child, so a new bone must
        // go below its parent in the table.
        engine::GameObject* parent = bone.parent.empty() ? root : made.at(bone.parent);
        // The rest offset is set after parenting because it is measured from the parent.
        object->transform().SetParent(&parent->transform(), false);
        object->transform().SetLocalPosition(bone.restPosition);
        object->transform().SetLocalRotation(engine::Quaternion::identity());
        made[bone.name] = object;
    }
    return made.at("Bip001");
}

// Scale is left as it is, and bones that are absent below the root are skipped, so a partial
// skeleton can be reset too. Objects that are not in the table keep their pose.
void ApplyHumanoidRestPose(engine::GameObject* root) {
    for (const HumanoidBone& bone : kBones) {
        if (engine::Transform* found = root->transform().Find(HumanoidBonePath(bone.name))) {
            found->SetLocalPosition(bone.restPosition);
            found->SetLocalRotation(engine::Quaternion::identity());
        }
    }
}

// Climbs from the bone to "Bip001" and puts each parent's name in front. "Bip001 Spine" gives
// "Bip001/Bip001 Pelvis/Bip001 Spine".
std::string HumanoidBonePath(std::string_view name) {
    const HumanoidBone* bone = FindBone(name);
    if (bone == nullptr) {
        // An unknown name leaves before the climb, which would otherwise start from a null bone.
        return {};
    }
    std::string path(bone->name);
    while (!bone->parent.empty()) {
        // Not checked for null: every parent named in the table is itself an entry, and a new bone
        // has to keep it so. The climb ends because parents come before their children.
        bone = FindBone(bone->parent);
        path = std::string(bone->name) + "/" + path;
    }
    return path;
}

}  // namespace holdout::content
