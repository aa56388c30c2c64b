#pragma once
// Base of everything drawn in the scene: materials (one per submesh), sorting layer and order,
// and the enabled flag. Renderers draw for cameras whose culling mask has their object's layer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

class Renderer : public Behaviour, public Drawable {
public:
    // The first shared material, or none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);

    // This renderer's own copy of its first material, made on first access from the shared
    // one; changing it leaves the shared material and other renderers alone.
    std::shared_ptr<Material> material();
    // Puts a material in the first slot as this renderer's own (no copy is made of it).
    void SetMaterial(std::shared_ptr<Material> value);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();

    int sortingLayerID() const { return layerId; }
    void SetSortingLayerID(int id) { layerId = id; }
    std::string sortingLayerName() const;
    // An unknown name puts the renderer in "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    // Drawn by some camera in the last frame.
    bool isVisible() const;
    // The world-space box of what is drawn.
    virtual Bounds bounds() const;

    // Checks the camera's culling mask, then adds the renderer's items.
    void CollectDrawItems(DrawList& list) final;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void AppendDrawItems(DrawList& list) = 0;
    // Renderers with a reliable bounds() are skipped by cameras that cannot see it.
    virtual bool CullsByBounds() const { return false; }
    // An item of this renderer with the sort keys filled from the material and the renderer.
    DrawItem MakeItem(const Material& material) const;
    // One item per submesh that has a material.
    void AddMeshItems(DrawList& list, const Mesh& mesh, const Matrix4x4& model, const Vector3& center,
                      const Matrix4x4* skin = nullptr, int skinCount = 0) const;

private:
    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> ownSlots;
    int layerId = 0;
    int order = 0;
    int64_t visibleFrame = -1;
};

// The axis-aligned box that holds a box transformed by a matrix.
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace engine
