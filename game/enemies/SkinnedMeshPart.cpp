/*
 * Rebinds a mesh's renderer to another skeleton by looking up each stored bone path below a given
 * root.
 */
#include "game/enemies/SkinnedMeshPart.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace holdout {

void SkinnedMeshPart::MapMeshToParentBones(engine::Transform* root) {
    auto* renderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || bonesName.empty() || !root) {
        return;
    }
    // Keeps one slot per name, so a missing bone leaves a null and does not shift the later
    // indices.
    std::vector<engine::Transform*> bones(bonesName.size(), nullptr);
    for (size_t i = 0; i < bonesName.size(); ++i) {
        bones[i] = root->Find(bonesName[i]);
    }
    renderer->SetBones(bones);
}

void SkinnedMeshPart::Start() {
    if (autoMapBones) {
        MapMeshToParentBones(transform().parent());
    }
}

}  // namespace holdout
