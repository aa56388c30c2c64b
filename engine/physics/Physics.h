#pragma once
// The physics world: gravity, which layers touch, casts and overlap queries, and the step.
//
// The world steps once in every fixed step of the frame loop (after FixedUpdate), by
// Time::fixedDeltaTime. Trigger and contact callbacks of a step run right after it, on every
// behaviour (enabled or not) of both objects and of their bodies' objects when those differ.
// Rules kept here:
// - Triggers report every overlap with another collider, whether or not either side has a
//   body, so zones see colliders moved only by their transforms. Stay comes every step.
// - A collider that is switched off, deactivated or destroyed while touching sends no Exit.
// - Casts and overlaps see triggers (SetQueriesHitTriggers turns that off) and never see
//   colliders that are off. A ray that starts inside a shape does not hit that shape.
// - All-hit results are one hit per collider, listed in collider creation order.
// - A body collides as its object's layer; casts test each collider's own layer.
// - A sleeping body is not woken by a collider moved into it by its transform; a kinematic
//   body moved into it wakes it.
// - Pointers in hits and contacts are valid for the current frame only.

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards the one being told.
    Vector3 normal;
    // Negative when the shapes overlap.
    float separation = 0.0f;
};

// What a behaviour is told about a contact: the other side, and where they touched.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, just before the step that made the contact.
    Vector3 relativeVelocity;
};

class Physics {
public:
    static constexpr int AllLayers = LayerMask::Everything;

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);

    // Colliders of these two layers pass through each other and send no contacts or triggers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The nearest hit along the ray; direction need not be unit length.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = AllLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = AllLayers);
    // The same into a list the caller keeps, which is cleared first.
    static void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits);
    // A sphere swept along the ray. Colliders it overlaps at the start are hits at distance 0
    // with point zero and the normal against the sweep.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Mathf::Infinity, int layerMask = AllLayers);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                                 int layerMask = AllLayers);
    // Colliders touching or inside the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers);

    // One step of the world: transforms in, simulation, poses out, callbacks. The frame loop
    // calls it; tests and benchmarks may too.
    static void Simulate(float seconds);
    // Pushes transform changes into the world now (casts do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
