/*
 * Turns box, sphere, capsule and mesh settings into Bullet shapes and world boxes, and tells the
 * physics world when a collider enters, leaves or changes. A collider's state exists only while
 * the world holds it, so setters and the destructor call the world only then. Setters just flag
 * the shape; the world calls BuildShape later with the scale it has read. World boxes come
 * straight from the transform and need no step to be current.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics;

namespace {

std::atomic<uint64_t> nextSerial{0};

// Flattened shapes keep this much thickness, which Bullet needs.
constexpr float kMinExtent = 1e-3f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxComponent(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

// ---- Collider -----------------------------------------------------------------------------

Collider::Collider() : creationSerial(++nextSerial) {}

// The derived part is already gone here, so nothing RemoveCollider reaches may call BuildShape or
// another override.
Collider::~Collider() {
    if (state) {
        PhysicsWorld::Get().RemoveCollider(this);
    }
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) {
        return;
    }
    trigger = value;
    if (state) {
        PhysicsWorld::Get().ColliderTriggerChanged(this);
    }
}

void Collider::SetCenter(const Vector3& value) {
    // The centre goes into the pose, not the shape, but it leaves the transform's version
    // unchanged; flagging the shape is what makes the next sync place the collider again.
    centerOffset = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (state) {
        PhysicsWorld::Get().ColliderShapeChanged(this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state) {
        return PhysicsWorld::Get().AttachedBody(this);
    }
    // Starts at the collider's own object, so a body there wins; a disabled body is passed over
    // and the search goes on upwards.
    for (const Transform* node = &transform(); node; node = node->parent()) {
        Rigidbody* body = node->gameObject().GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const { return isActiveAndEnabled() ? ComputeWorldBounds() : Bounds(); }

// Only registers the collider; its shape is built when the world next settles attachments.
void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }

// ---- BoxCollider --------------------------------------------------------------------------

void BoxCollider::SetSize(const Vector3& value) {
    boxSize = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // Abs lets mirrored scales through: size (2, 1, 0) at scale (1, -3, 1) gives half extents (1,
    // 1.5, 0.001).
    const Vector3 half = Vector3::Max(Abs(Vector3::Scale(boxSize, scale)) * 0.5f, {kMinExtent, kMinExtent, kMinExtent});
    return std::make_unique<btBoxShape>(ToBullet(half));
}

Bounds BoxCollider::ComputeWorldBounds() const {
    const Vector3 half = boxSize * 0.5f;
    Bounds box(transform().TransformPoint(center()), Vector3::zero());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks a side: 5 is binary 101, so +x, -y, +z. Taking all eight keeps
        // the box right under rotation.
        const Vector3 local(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z);
        box.Encapsulate(transform().TransformPoint(center() + local));
    }
    return box;
}

// ---- SphereCollider -----------------------------------------------------------------------

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, -4, 2)
    // becomes 2.
    return std::make_unique<btSphereShape>(std::max(std::fabs(sphereRadius) * MaxComponent(Abs(scale)), kMinExtent));
}

Bounds SphereCollider::ComputeWorldBounds() const {
    const float radius = std::fabs(sphereRadius) * MaxComponent(Abs(transform().lossyScale()));
    return Bounds(transform().TransformPoint(center()), Vector3::one() * (2.0f * radius));
}

// ---- CapsuleCollider ----------------------------------------------------------------------

void CapsuleCollider::SetRadius(float value) {
    capsuleRadius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    capsuleHeight = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // CapsuleSizes uses axis as a component index, so it must stay within 0 to 2.
    axis = std::clamp(value, 0, 2);
    ShapeChanged();
}

namespace {
// World radius and half the length of the straight part, from the local sizes and scale.
void CapsuleSizes(float radius, float height, int axis, const Vector3& scale, float& worldRadius, float& halfSegment) {
    const Vector3 s = Abs(scale);
    // The two axes across the capsule. With axis 1, radius 0.5, height 2 and scale (2, 3, 1),
    // across is 2, the radius 1 and the half segment 3 - 1 = 2, so the whole length is 6.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    worldRadius = std::max(std::fabs(radius) * across, kMinExtent);
    // A height below the diameter leaves no straight part, and the capsule becomes a sphere.
    halfSegment = std::max(0.5f * std::fabs(height) * s[axis] - worldRadius, 0.0f);
}
}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float radius = 0.0f;
    float halfSegment = 0.0f;
    // Bullet takes the length between the cap centres, without the caps, hence twice the half
    // segment below.
    CapsuleSizes(capsuleRadius, capsuleHeight, axis, scale, radius, halfSegment);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfSegment);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, 2.0f * halfSegment);
        default: return std::make_unique<btCapsuleShape>(radius, 2.0f * halfSegment);
    }
}

Bounds CapsuleCollider::ComputeWorldBounds() const {
    float radius = 0.0f;
    float halfSegment = 0.0f;
    CapsuleSizes(capsuleRadius, capsuleHeight, axis, transform().lossyScale(), radius, halfSegment);
    Vector3 along;
    along[axis] = 1.0f;
    const Vector3 middle = transform().TransformPoint(center());
    // halfSegment already holds the scale, so only the rotation is applied; the boxes of the two
    // cap spheres then enclose the capsule.
    const Vector3 reach = transform().rotation() * along * halfSegment;
    Bounds box(middle + reach, Vector3::one() * (2.0f * radius));
    box.Encapsulate(Bounds(middle - reach, Vector3::one() * (2.0f * radius)));
    return box;
}

// ---- MeshCollider -------------------------------------------------------------------------

struct MeshCollider::MeshData {
    // Member order matters: the tree points to the triangles and they to these vectors, so
    // destruction must run from the bottom up.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

namespace {
// A scaled view of a mesh's tree that keeps the tree alive while Bullet uses it.
class ScaledMeshShape : public btScaledBvhTriangleMeshShape {
public:
    ScaledMeshShape(std::shared_ptr<const void> owner, btBvhTriangleMeshShape* tree, const btVector3& scale)
        : btScaledBvhTriangleMeshShape(tree, scale), owner(std::move(owner)) {}

private:
    std::shared_ptr<const void> owner;
};
}  // namespace

MeshCollider::MeshCollider() : data(std::make_shared<MeshData>()) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    // Made anew, not edited in place, because shapes already built still read the old data.
    auto made = std::make_shared<MeshData>();
    made->vertices = std::move(vertices);
    made->indices = std::move(indices);
    // Drops a trailing part triangle: 8 indices become 6.
    made->indices.resize(made->indices.size() - made->indices.size() % 3);
    // One index out of range leaves the whole mesh without a tree. Passing also proves there is a
    // vertex for front() below.
    const bool valid = !made->indices.empty() && std::all_of(made->indices.begin(), made->indices.end(), [&](int i) {
        return i >= 0 && i < static_cast<int>(made->vertices.size());
    });
    if (valid) {
        made->triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(made->indices.size() / 3), made->indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(made->vertices.size()), &made->vertices.front().x, static_cast<int>(sizeof(Vector3)));
        made->tree = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    }
    data = std::move(made);
    ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::vertices() const { return data->vertices; }

const std::vector<int>& MeshCollider::indices() const { return data->indices; }

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    if (!data->tree) {
        // An empty shape, not null, so that the world can place the collider like any other.
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<ScaledMeshShape>(data, data->tree.get(), ToBullet(scale));
}

Bounds MeshCollider::ComputeWorldBounds() const {
    if (data->vertices.empty()) {
        return Bounds(transform().position(), Vector3::zero());
    }
    const Vector3 offset = center();
    Bounds box(transform().TransformPoint(data->vertices.front() + offset), Vector3::zero());
    for (const Vector3& vertex : data->vertices) {
        box.Encapsulate(transform().TransformPoint(vertex + offset));
    }
    return box;
}

}  // namespace engine
