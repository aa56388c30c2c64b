#pragma once
// The contract between the shots and what they strike: a hit volume of a zombie body part, a
// shield, a wall or a thrown object (the game's own geometry that shots are tested against,
// not the physics engine's), and the body that answers for its volumes. The shot tests of the
// toolbox know only this; the enemies implement it.
//
// Until the zombies' capsule volumes exist a volume answers that nothing touches it; shapes
// that answer otherwise derive from it and override the two tests.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {

class FastCollider : public engine::Behaviour {
public:
    // Whether the segment thickened by radius touches the volume; intersectPt is the point on
    // the line, ptCollider the touched point of the volume.
    virtual bool IsCylindricalIntersect(const engine::Vector3& /*lineStart*/, const engine::Vector3& /*lineEnd*/,
                                        float /*radius*/, engine::Vector3& intersectPt, engine::Vector3& ptCollider) {
        intersectPt = engine::Vector3::zero();
        ptCollider = engine::Vector3::zero();
        return false;
    }
    // Whether the segment touches the volume, with the first touching point.
    virtual bool IsLineSegmentIntersect(const engine::Vector3& /*lineStart*/, const engine::Vector3& /*lineEnd*/,
                                        engine::Vector3& intersectPt) {
        intersectPt = engine::Vector3::zero();
        return false;
    }

    // When false every test answers false at once.
    bool isActive = true;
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
