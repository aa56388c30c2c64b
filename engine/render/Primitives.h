#pragma once
// Built-in meshes, sized like the editor's: a unit box, a sphere of diameter 1, a capsule and
// a cylinder 2 high and 1 wide, a unit quad facing -z, and a 10 × 10 plane facing up.

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Material;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad, Plane };

namespace Primitives {

std::shared_ptr<Mesh> MakeBox(const Vector3& size = Vector3::one());
std::shared_ptr<Mesh> MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
std::shared_ptr<Mesh> MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
std::shared_ptr<Mesh> MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> MakeQuad(const Vector2& size = Vector2::one());
std::shared_ptr<Mesh> MakePlane(const Vector2& size = {10.0f, 10.0f}, int cells = 10);

// One shared mesh of each type, made on first use; copy it before editing.
const std::shared_ptr<Mesh>& Shared(PrimitiveType type);
// The white "Lit" material new primitives draw with.
const std::shared_ptr<Material>& DefaultMaterial();

}  // namespace Primitives

// An object with a MeshFilter holding the shared mesh and a MeshRenderer with the default
// material. (Colliders belong to the physics module.)
GameObject* CreatePrimitive(PrimitiveType type, std::string name = {});

}  // namespace engine
