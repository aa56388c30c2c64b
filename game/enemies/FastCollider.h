#pragma once
// A hit volume of a zombie body part, a shield, a wall or a thrown object: the game's own
// geometry that shots are tested against, not the physics engine's.
//
// Until the zombies' capsule volumes exist a volume answers that nothing touches it; shapes
// that answer otherwise derive from it and override the two tests.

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

}  // namespace holdout
