/*
 * Forwards each static call to the one PhysicsWorld and keeps no state of its own.
 * PhysicsWorld::Get makes the world on first use, so even reading gravity creates it and registers
 * its frame hooks. Single-ray calls take the hit before distance and mask, while the world takes
 * it last.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(const Vector3& value) { PhysicsWorld::Get().SetGravity(value); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Layers outside 0 to 31 are ignored here and read back as not ignored.
    PhysicsWorld::Get().SetIgnoreLayers(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return PhysicsWorld::Get().IgnoresLayers(layerA, layerB); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    // The world's ray test needs somewhere to put its hit; this caller wants only the yes or no.
    RaycastHit ignored;
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, ignored);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits) {
    // Reusing one list saves an allocation per call once it has grown; the list is emptied even
    // when the ray is rejected.
    PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, hits);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask) {
    return PhysicsWorld::Get().SphereCastAll(origin, radius, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask) {
    return PhysicsWorld::Get().SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask);
}

// Zero or negative seconds do nothing: no transforms are pushed and no callbacks run.
void Physics::Simulate(float seconds) { PhysicsWorld::Get().Simulate(seconds); }

// Besides moved transforms this settles pending attachments, rebuilds flagged bodies and builds
// waiting joints, but sends no callbacks.
void Physics::SyncTransforms() { PhysicsWorld::Get().Prepare(); }

}  // namespace engine
