#pragma once
// Shapes that take part in contacts, triggers and casts. A collider follows its object's
// transform, world scale included. Under an enabled Rigidbody (on its object or above) a
// solid box, sphere or capsule becomes part of that body; triggers and meshes stay shapes
// of their own that follow their transforms before each step.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics {
struct ColliderState;
}

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    // Offset of the shape in the object's own frame (before scale).
    const Vector3& center() const { return centerOffset; }
    void SetCenter(const Vector3& value);

    // The nearest enabled Rigidbody on this object or an ancestor, or none.
    Rigidbody* attachedRigidbody() const;
    // The world box round the shape; empty while the collider is off or inactive.
    Bounds bounds() const;
    // Creation order: casts list their hits and contacts are reported in this order.
    uint64_t serial() const { return creationSerial; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape with scale applied, centred on the origin of the collider's frame.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    virtual Bounds ComputeWorldBounds() const = 0;
    // Solid convex shapes join their body; meshes never do.
    virtual bool JoinsBody() const { return true; }
    // Called by setters whose value changes the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    Vector3 centerOffset;
    bool trigger = false;
    uint64_t creationSerial;
    std::unique_ptr<physics::ColliderState> state;
};

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return boxSize; }
    void SetSize(const Vector3& value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeWorldBounds() const override;

private:
    Vector3 boxSize = Vector3::one();
};

class SphereCollider : public Collider {
public:
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeWorldBounds() const override;

private:
    float sphereRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    // End to end, caps included; never shorter than the diameter.
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    // The axis the capsule lies along: 0 x, 1 y, 2 z.
    int direction() const { return axis; }
    void SetDirection(int value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeWorldBounds() const override;

private:
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.0f;
    int axis = 1;
};

// Triangles in the object's frame, front faces clockwise seen from the front (the engine's
// winding). Always static: it follows its transform but never joins a body.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const;
    // Three a triangle.
    const std::vector<int>& indices() const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeWorldBounds() const override;
    bool JoinsBody() const override { return false; }

private:
    struct MeshData;
    std::shared_ptr<MeshData> data;  // triangles and their tree, kept alive by the shapes built from them
};

}  // namespace engine
