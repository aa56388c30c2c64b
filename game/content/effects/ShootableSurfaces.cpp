#include "game/content/effects/ShootableSurfaces.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/ControlEffectObject_my.h"

namespace holdout::content {

namespace {

// The face box stands this far outside the prop, so that rays meet it before the mesh.
constexpr float kFaceSkin = 0.01f;

void AddFace(engine::GameObject* prop, EffectType material, const engine::Bounds& local) {
    engine::GameObject* face = engine::GameObject::Create("EffectFace");
    face->transform().SetParent(&prop->transform(), false);
    face->transform().SetLocalPosition(local.center);
    face->SetLayer(static_cast<int>(KvLayer::Fence));
    // A unit box scaled to the prop's extent and a skin in world units, so that the face test
    // reads the box's own half size.
    const engine::Vector3 size = local.size();
    const engine::Vector3 scale = prop->transform().lossyScale();
    const auto grown = [](float extent, float propScale) {
        return extent + 2.0f * kFaceSkin / std::max(std::abs(propScale), kFaceSkin);
    };
    face->transform().SetLocalScale({grown(size.x, scale.x), grown(size.y, scale.y), grown(size.z, scale.z)});
    face->AddComponent<engine::BoxCollider>();
    face->AddComponent<ControlEffectObject>()->effectType = material;
}

}  // namespace

void MakeShootable(engine::GameObject* prop, EffectType material, KvLayer layer, bool withFace) {
    prop->SetLayer(static_cast<int>(layer));
    const engine::MeshFilter* filter = prop->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) {
        return;
    }
    const engine::Mesh& mesh = *filter->sharedMesh();
    prop->AddComponent<engine::MeshCollider>()->SetMesh(mesh.vertices(), mesh.triangles());
    prop->AddComponent<ControlEffectObject_my>()->effectType = material;
    if (withFace) {
        AddFace(prop, material, mesh.bounds());
    }
}

}  // namespace holdout::content
