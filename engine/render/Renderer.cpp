/*
 * Holds the material slots of a drawable and turns them into draw items. While enabled it is
 * registered with Graphics; for a camera's list, CollectDrawItems filters by layer mask and
 * optionally by bounds, then hands over to the subclass, which can call AddMeshItems to get one
 * item per submesh. The slots and their ownership flags are parallel vectors and must keep equal
 * length.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots.empty() ? nullptr : slots.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots.empty()) {
        slots.resize(1);
        ownSlots.resize(1);
    }
    slots[0] = std::move(value);
    // Marks the slot as shared, so the next material() call copies the material instead of handing
    // out the caller's object for editing.
    ownSlots[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    slots = std::move(values);
    ownSlots.assign(slots.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (slots.empty() || !slots[0]) {
        return nullptr;
    }
    // The copy is made once and replaces the slot, so later calls return the same instance and
    // sharedMaterial() returns it too.
    if (!ownSlots[0]) {
        slots[0] = slots[0]->MakeInstance();
        ownSlots[0] = true;
    }
    return slots[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    SetSharedMaterial(std::move(value));
    // Must come after SetSharedMaterial, which creates slot 0 if needed and clears this flag.
    ownSlots[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && !ownSlots[i]) {
            slots[i] = slots[i]->MakeInstance();
            ownSlots[i] = true;
        }
    }
    return slots;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(layerId); }

void Renderer::SetSortingLayerName(std::string_view name) { layerId = SortingLayer::NameToID(name); }

bool Renderer::isVisible() const { return visibleFrame >= 0 && visibleFrame == Graphics::lastFrame().frame; }

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

void Renderer::CollectDrawItems(DrawList& list) {
    if (!LayerMask::Contains(list.camera().cullingMask(), gameObject().layer())) {
        return;
    }
    if (CullsByBounds() && !list.IsVisible(bounds())) {
        return;
    }
    AppendDrawItems(list);
    // Reached only when the mask and bounds tests pass, so a culled renderer keeps its old frame
    // number and isVisible() turns false.
    visibleFrame = list.frame();
}

void Renderer::OnEnable() { Graphics::AddDrawable(this); }

void Renderer::OnDisable() { Graphics::RemoveDrawable(this); }

DrawItem Renderer::MakeItem(const Material& material) const {
    DrawItem item;
    item.material = &material;
    item.source = this;
    item.renderQueue = material.renderQueue();
    item.sortingLayerValue = SortingLayer::GetLayerValueFromID(layerId);
    item.sortingOrder = order;
    return item;
}

void Renderer::AddMeshItems(DrawList& list, const Mesh& mesh, const Matrix4x4& model, const Vector3& center,
                            const Matrix4x4* skin, int skinCount) const {
    // The shorter count wins: 3 submeshes with 2 slots draw submeshes 0 and 1, and surplus slots
    // are ignored.
    const size_t count = std::min(slots.size(), static_cast<size_t>(mesh.subMeshCount()));
    for (size_t i = 0; i < count; ++i) {
        if (!slots[i] || mesh.GetTriangles(static_cast<int>(i)).empty()) {
            continue;
        }
        // The item keeps plain pointers to the material, mesh and skin matrices, so they must stay
        // alive and in place for as long as the item is used.
        DrawItem item = MakeItem(*slots[i]);
        item.mesh = &mesh;
        item.submesh = static_cast<int>(i);
        item.model = model;
        item.skinMatrices = skin;
        item.skinMatrixCount = skinCount;
        list.Add(item, center);
    }
}

Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local) {
    const Vector3 center = matrix.MultiplyPoint3x4(local.center);
    Vector3 extents;
    // Absolute matrix entries add up the furthest reach along each axis. Extents (1, 1, 1) turned
    // 45 degrees about z give x = 0.707 + 0.707 = 1.414, while z stays 1.
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(matrix(row, 0)) * local.extents.x + std::fabs(matrix(row, 1)) * local.extents.y +
                       std::fabs(matrix(row, 2)) * local.extents.z;
    }
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

}  // namespace engine
