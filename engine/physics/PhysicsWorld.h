#pragma once
// The Bullet side of the physics module, shared by its components. Not for game code:
// use Physics, the colliders, Rigidbody and CharacterJoint.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;
class Transform;

namespace physics {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline constexpr uint64_t kNeverSynced = std::numeric_limits<uint64_t>::max();

// What a Bullet object stands for, read back through its user index.
enum class ObjectKind { Collider = 1, Body = 2 };

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // only while the collider stands alone
    Rigidbody* body = nullptr;                  // the attached body, whether joined to it or not
    bool placed = false;
    bool inCompound = false;
    bool shapeDirty = true;
    Vector3 shapeScale;
    uint64_t syncedVersion = kNeverSynced;
    uint64_t movedInStep = 0;  // the step serial at its last placing or move
};

struct BodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // none when one convex collider is the shape
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> colliders;  // the compound's children, in child order
    btTransform offset = btTransform::getIdentity();  // the centre-of-mass frame in the object's frame
    bool compoundDirty = true;
    uint64_t syncedVersion = kNeverSynced;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    bool writePoseAfterStep = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 velocityBeforeStep;
    bool awakeBeforeStep = true;
    int depth = 0;
};

struct JointState {
    std::unique_ptr<btConeTwistConstraint> constraint;
    btTransform frameInOwner;      // joint frame in the owner object's frame
    btTransform frameInConnected;  // in the connected object's frame (the world's when none)
    Rigidbody* owner = nullptr;
    Rigidbody* connectedAtBuild = nullptr;
    bool framesKnown = false;
    bool dirty = true;
};

}  // namespace physics

class PhysicsWorld {
public:
    // The world, made (and joined to the frame loop) on first use.
    static PhysicsWorld& Get();

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderShapeChanged(Collider* collider);
    void ColliderTriggerChanged(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void BodySettingsChanged(Rigidbody* body);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    void JointChanged(CharacterJoint* joint);

    // Brings one body's shape and mass up to date, for forces that need its inertia.
    void EnsureBody(Rigidbody* body);
    Rigidbody* AttachedBody(const Collider* collider);

    Vector3 gravity() const { return gravityValue; }
    void SetGravity(const Vector3& value);
    void SetIgnoreLayers(int a, int b, bool ignore);
    bool IgnoresLayers(int a, int b) const;
    bool queriesHitTriggers = true;

    // Transforms and settings into Bullet.
    void Prepare();
    void Simulate(float seconds);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask);
    // The same into a list the caller keeps, which is cleared first.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    std::vector<RaycastHit>& result);
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, int layerMask);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask);

    // Used by the Bullet callbacks.
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    static bool IsTrigger(const btCollisionObject* object);
    static int LayerOf(const btCollisionObject* object);

private:
    // One contact point of a step, between a and b (a created first).
    struct ContactEntry {
        uint64_t serialA = 0;
        uint64_t serialB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        ContactPoint contact;  // normal points towards a
        Vector3 relativeVelocity;  // b's velocity minus a's
        size_t order = 0;
    };
    enum class PairEvent { Enter, Stay, Exit };
    struct PairRecord {
        uint64_t serialA = 0;
        uint64_t serialB = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        size_t firstEntry = 0;
        size_t entryCount = 0;
        PairEvent event = PairEvent::Enter;
    };
    class Dispatcher;
    class DynamicsWorld;
    class BroadphaseFilter;

    PhysicsWorld();
    void CreateBulletWorld();
    void Reset();

    void ResolveAttachments();
    void Place(Collider* collider, Rigidbody* body);
    void Unplace(Collider* collider);
    void AddStandalone(Collider* collider);
    void RemoveStandalone(Collider* collider);
    void RebuildShape(Collider* collider);
    void RebuildCompound(Rigidbody* body);
    // Whether the body's one collider can stand as its shape, with no compound around it.
    bool UsePlainShape(const physics::BodyState& state);
    // The compound of the body's colliders about their centre of mass; gives the inertia.
    btVector3 BuildCompound(physics::BodyState& state, const btTransform& objectPose, btScalar mass);
    void ApplyBodySettings(Rigidbody* body);
    void SyncStandalone(Collider* collider);
    void SyncBody(Rigidbody* body);
    void BuildJoint(CharacterJoint* joint);
    void DropJoint(CharacterJoint* joint);
    void DropJointsOf(Rigidbody* body);
    void UpdateDamping(float seconds);
    void WriteBackPoses();
    void GatherContacts();
    void KeepRestingPairs();
    bool Resting(const btCollisionObject* a, const btCollisionObject* b) const;
    bool Still(const btCollisionObject* object) const;
    static const btCollisionObject* ObjectOf(const Collider* collider);
    void DispatchContacts();
    void ForgetPairsOf(const Collider* collider);
    void Deliver(const PairRecord& pair);
    void DeliverTrigger(Collider* receiver, Collider* other, PairEvent event);
    void DeliverCollision(Collider* receiver, Collider* other, const PairRecord& pair, bool receiverIsA);
    // How far a ray of this length reaches: unlimited ones end past the world's contents.
    float RayLength(const Vector3& origin, float maxDistance) const;
    btTransform ColliderPose(const Collider* collider) const;
    btTransform ObjectPose(const Transform& transform) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<BroadphaseFilter> broadphaseFilter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;  // parents before children, for writing poses back
    std::vector<CharacterJoint*> joints;
    bool attachmentsDirty = false;
    bool bodyOrderDirty = false;
    float dampingStep = 0.0f;
    bool worldChanged = true;  // since the last Bullet step: something added, removed or moved
    uint64_t stepSerial = 1;  // counts the steps taken, so a move can be told from an old one

    Vector3 gravityValue;
    uint32_t ignoreMatrix[32] = {};

    std::vector<ContactEntry> entries;
    std::vector<PairRecord> previousPairs;
    std::vector<PairRecord> gatheredPairs;
    std::vector<PairRecord> currentPairs;
    std::vector<PairRecord> dispatchPairs;
};

}  // namespace engine
