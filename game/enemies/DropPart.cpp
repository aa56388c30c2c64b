#include "game/enemies/DropPart.h"

#include <string>

namespace holdout {

namespace {

// The path of bone below owner, without a leading "/".
std::string PathBelow(const engine::Transform* bone, const engine::Transform* owner) {
    std::string path;
    for (const engine::Transform* at = bone; at && at != owner; at = at->parent()) {
        path = path.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + path;
    }
    return path;
}

void Pose(engine::Transform* bone, const engine::Transform* owner, const engine::Transform* parent) {
    if (const engine::Transform* source = parent->Find(PathBelow(bone, owner))) {
        bone->SetLocalPosition(source->localPosition());
        bone->SetLocalRotation(source->localRotation());
        bone->SetLocalScale(source->localScale());
    }
    for (engine::Transform* child : bone->Children()) {
        Pose(child, owner, parent);
    }
}

}  // namespace

void DropPart::MapToParentBones(engine::GameObject* parent) {
    if (!parent || !root) {
        return;
    }
    Pose(root.Get(), &transform(), &parent->transform());
}

}  // namespace holdout
