#pragma once
// A mesh on an object (MeshFilter) and its drawing with the object's transform (MeshRenderer).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return shared; }
    void SetSharedMesh(std::shared_ptr<Mesh> value);
    // This filter's own copy of the mesh, made on first access; edits leave the shared one alone.
    const std::shared_ptr<Mesh>& mesh();
    // Takes the mesh as this filter's own.
    void SetMesh(std::shared_ptr<Mesh> value);

private:
    std::shared_ptr<Mesh> shared;
    bool own = false;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;

protected:
    void AppendDrawItems(DrawList& list) override;
    bool CullsByBounds() const override { return true; }

private:
    const Mesh* CurrentMesh() const;
    mutable Ref<MeshFilter> filter;
};

}  // namespace engine
