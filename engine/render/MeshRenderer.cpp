/*
 * Ties a mesh to an object: MeshFilter holds it, shared or as its own copy, and MeshRenderer finds
 * the filter and submits the mesh with the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> value) {
    shared = std::move(value);
    own = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!own) {
        // Copies only while the mesh is still shared; without one, an empty mesh is made, so the
        // result is never null.
        shared = shared ? std::make_shared<Mesh>(*shared) : Mesh::Create();
        if (!shared->name().empty()) {
            shared->SetName(shared->name() + " Instance");
        }
        own = true;
    }
    return shared;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    shared = std::move(value);
    // No copy is made: mesh() will return this same object.
    own = true;
}

const Mesh* MeshRenderer::CurrentMesh() const {
    // A found filter is remembered; until then each call searches again.
    if (!filter) {
        filter = GetComponent<MeshFilter>();
    }
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) {
        return Renderer::bounds();
    }
    return TransformBounds(transform().localToWorldMatrix(), mesh->bounds());
}

void MeshRenderer::AppendDrawItems(DrawList& list) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) {
        return;
    }
    const Matrix4x4& model = transform().localToWorldMatrix();
    AddMeshItems(list, *mesh, model, model.MultiplyPoint3x4(mesh->bounds().center));
}

}  // namespace engine
