#pragma once
// The game's own hit volumes, which shots are tested against instead of the physics engine's:
// a collider holds capsules (nodes), each a segment with a radius fixed in the frame of one
// bone of a zombie's skeleton, of a wall or of a thrown object, so that it follows the
// animation. A shot is a segment from the shooter, with a thickness or none.
//
// The build of a zombie's nodes and part detectors (AddColliderFast and its helpers) is the
// enemies' and lives with them; the tests here know only geometry.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {

enum class ZombiePart : int32_t;
enum class BonePartName : int32_t;

// One capsule of a collider.
struct FastColliderNode {
    // Names the node and its bone, with a unit capsule across the bone's x axis.
    void Init(std::string name, engine::Transform* bone);

    // The ends and the centre in world space: rotation × (point ⊙ world scale) + position, as
    // the bone's world matrix gives it.
    engine::Vector3 GetWorldFirstPt() const;
    engine::Vector3 GetWorldLastPt() const;
    engine::Vector3 GetWorldCenter() const;
    // The radius scaled by the bone's world x scale only.
    float GetWorldRadius() const;

    // The thick test: the world capsule is read once per frame and reused, however often the
    // node is tested in that frame. On a hit both points are drawn back towards the shooter
    // by twice the node's world radius, never past the shot's start.
    bool IsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    // The thin test, on the capsule as it is now.
    bool IsLineSegmentIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                engine::Vector3& intersectPt) const;
    bool IsSphereOverlapped(const engine::Vector3& origin, float radius) const;

    engine::Ref<engine::Transform> transform;
    std::string name;
    // In the bone's local frame.
    engine::Vector3 firstPt;
    engine::Vector3 lastPt;
    float radius = 0.0f;
    // The world capsule of frame curFrame.
    engine::Vector3 wFirstPt;
    engine::Vector3 wLastPt;
    float wRadius = 0.0f;
    int64_t curFrame = -1;
};

class FastCollider : public engine::Behaviour {
public:
    // The first node hit, in list order, ends the search; the out points are zero when
    // inactive, else after a miss those of the last node tested. A wall ignores the thickness.
    virtual bool IsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                        engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    // The point of the first node hit; zero on a miss or when inactive.
    virtual bool IsLineSegmentIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                        engine::Vector3& intersectPt);
    virtual bool IsSphereOverlapped(const engine::Vector3& origin, float radius);

    // The build of a zombie template's 14 capsules and part detectors, run on the collider of
    // the zombie's root by the template's builder. It replaces every collider, detector and
    // box collider below the skeleton's root.
    void AddColliderFast();
    // A capsule across the named bone, distance long, its centre shifted addX along the bone;
    // the bone, or none when it is missing.
    engine::Transform* AddColliderNodesP2P(BonePartName middleTranName, engine::Transform* rootTran, float radius,
                                           float distance, float addX = 0.0f);
    // A capsule from the start bone to its child the end bone; the start bone, or none.
    engine::Transform* AddColliderNodesT2T(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran,
                                           float radius);
    void SetZombieDetectScript(engine::Transform* middle, ZombiePart part, engine::GameObject* zombieRoot);
    float GetFloatDistance(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran) const;

    std::vector<FastColliderNode> colliderNodes;
    // When false the build gives every part detector the lower body.
    bool isPart = true;
    // When false every test answers false at once.
    bool isActive = true;
    float radiusLeg = 0.07f;
    float radiusArm = 0.05f;
    float radiusHead = 0.1090137f;
    // The least; the build raises it to the torso's thickness.
    float radiusBody = 0.08f;
    bool isWall = false;
    engine::Ref<engine::GameObject> zombieRoot;
    // Numbers the nodes during a build.
    int countNode = 0;
};

// One place where a shot line meets something. Lists of hits are kept in ascending distance.
struct BulletHit {
    engine::Transform* hitObject = nullptr;
    engine::Vector3 hitPosition;
    engine::Vector3 hitNormal;
    // Along the shot, from its start.
    float distance = 0.0f;
};

// A body made of hit volumes (a zombie) on the object a scene cast struck.
class FastColliderBody : public engine::Behaviour {
public:
    // Adds the hits of the shot on the body's shield, head and body to bulletHits in distance
    // order and advances penetrateCount by those that stop or pass the shot, never beyond
    // penetrateLimit; whether anything of the body was hit.
    virtual bool IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                             std::vector<BulletHit>& bulletHits, int penetrateLimit, bool isArmorPiercing,
                             int& penetrateCount) = 0;
};

}  // namespace holdout
