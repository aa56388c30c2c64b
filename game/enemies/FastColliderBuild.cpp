// The build of a zombie template's capsules and part detectors, run by the template's builder.

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "game/core/framework/FastCollider.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombiePartDetectOnHit.h"

namespace holdout {

namespace {

using B = BonePartName;
using P = ZombiePart;

// Null when the root is missing, the name has no path or the path is not found; the callers below
// treat all three as a missing bone.
engine::Transform* BoneBelow(engine::Transform* root, BonePartName name) {
    const std::string& path = ZombieBone::GetNameByBonePartName(name);
    return root && !path.empty() ? root->Find(path) : nullptr;
}

// A point of a capsule across a bone, given along the bone (towards its child) and across it.
// The shared skeleton's bones rest unrotated and its head and spine chain rises along y, so
// "along" is the bone's y and "across" its x: a bone's capsule lies across the body.
engine::Vector3 AcrossBone(float along, float across) { return {across, along, 0.0f}; }

// Inactive objects are searched too. The components go at once, so the FindOrAddComponent calls
// that follow cannot pick up an old one and add to its capsules.
template <class T>
void RemoveAllBelow(engine::Transform* root) {
    for (T* component : root->gameObject().GetComponentsInChildren<T>(true)) {
        engine::Object::DestroyImmediate(component);
    }
}

}  // namespace

// Rebuilds everything below the root bone: head first, then the trunk, then the limbs. Each step
// makes a capsule and puts a part detector on the same bone. A bone that is missing costs only its
// own part, because the null it yields makes SetZombieDetectScript return at once.
void FastCollider::AddColliderFast() {
    if (!gameObject().GetComponent<ZombieBase>()) {
        return;
    }
    zombieRoot = &gameObject();
    engine::Transform* root = BoneBelow(&transform(), B::Root);
    if (!root) {
        return;
    }
    // Old parts are removed only once the root bone is known, so a skeleton without one keeps what
    // it has. Node numbers start again from 0 to match the emptied bones.
    RemoveAllBelow<FastCollider>(root);
    RemoveAllBelow<ZombiePartDetectOnHit>(root);
    RemoveAllBelow<engine::BoxCollider>(root);
    countNode = 0;
    engine::GameObject* owner = &gameObject();

    // The negative addX lifts the capsule's centre half way from Head to HeadTop: for a head 0.2
    // high, addX is -0.1 and the centre lies 0.1 above the bone. The tiny length of 0.0001 makes
    // the capsule nearly a sphere.
    const float headHeight = GetFloatDistance(B::Head, B::HeadTop, &transform());
    SetZombieDetectScript(AddColliderNodesP2P(B::Head, &transform(), radiusHead, 0.0001f, -0.5f * headHeight), P::Head,
                          owner);

    // Takes at least half the widest gap between neighbouring trunk bones, so that the capsules
    // around them meet without a hole. With a preset of 0.12 and gaps of 0.2, 0.3 and 0.2, it is
    // 0.15 plus the 0.01 margin, so 0.16.
    radiusBody = std::max({radiusBody, 0.5f * GetFloatDistance(B::Pelvis, B::AbdominalLowCenter, &transform()),
                           0.5f * GetFloatDistance(B::AbdominalLowCenter, B::AbdominalCenter, &transform()),
                           0.5f * GetFloatDistance(B::AbdominalCenter, B::BackCenter, &transform())}) +
                 0.01f;
    struct BodyNode {
        BonePartName bone;
        float addX;
        ZombiePart part;
    };
    // BackCenter is listed twice to cover the chest: one capsule lies 0.01 below the bone and the
    // other 0.1 above it. Both end up in the same FastCollider and share one detector.
    for (const BodyNode& node : {BodyNode{B::Pelvis, 0.0f, P::BodyBelow}, BodyNode{B::AbdominalLowCenter, 0.0f, P::BodyBelow},
                                 BodyNode{B::AbdominalCenter, 0.01f, P::BodyBelow},
                                 BodyNode{B::BackCenter, 0.01f, P::BodyUpper}, BodyNode{B::BackCenter, -0.1f, P::BodyUpper}}) {
        SetZombieDetectScript(AddColliderNodesP2P(node.bone, &transform(), radiusBody, 0.24f, node.addX), node.part,
                              owner);
    }

    struct LimbNode {
        BonePartName start;
        BonePartName end;
        bool arm;
        ZombiePart part;
    };
    // Each capsule runs from start to end but belongs to the start bone, so the detector on the
    // elbow end of the forearm answers for the whole forearm.
    for (const LimbNode& node :
         {LimbNode{B::UpperArmLeft, B::ForeArmLeft, true, P::LeftArmUpper},
          LimbNode{B::ForeArmLeft, B::LeftHand, true, P::LeftArmBelow},
          LimbNode{B::UpperArmRight, B::ForeArmRight, true, P::RightArmUpper},
          LimbNode{B::ForeArmRight, B::RightHand, true, P::RightArmBelow},
          LimbNode{B::ThighLeft, B::KneeLeft, false, P::LeftLegUpper},
          LimbNode{B::KneeLeft, B::AnkleLeft, false, P::LeftLegBelow},
          LimbNode{B::ThighRight, B::KneeRight, false, P::RightLegUpper},
          LimbNode{B::KneeRight, B::AnkleRight, false, P::RightLegBelow}}) {
        SetZombieDetectScript(
            AddColliderNodesT2T(node.start, node.end, &transform(), node.arm ? radiusArm : radiusLeg), node.part, owner);
    }
}

// Adds one capsule centred near a single bone and returns that bone, so the caller can put the
// detector on the same object. A distance of 0.24 puts the ends at x 0.12 and -0.12, both at y
// -addX.
engine::Transform* FastCollider::AddColliderNodesP2P(BonePartName middleTranName, engine::Transform* rootTran,
                                                     float radius, float distance, float addX) {
    engine::Transform* bone = BoneBelow(rootTran, middleTranName);
    if (!bone) {
        return nullptr;
    }
    // A bone that already has a collider from this build keeps it and gains another node.
    FastCollider* collider = bone->gameObject().FindOrAddComponent<FastCollider>();
    if (!collider) {
        return nullptr;
    }
    FastColliderNode node;
    // The counter runs across the whole template and moves on only when a capsule is really made,
    // so names are unique and without gaps.
    node.Init("Node " + std::to_string(countNode++), bone);
    // The capsule's centre lies addX away from the bone towards its child: the bone's -x in
    // the original layout, up the chain here.
    node.firstPt = AcrossBone(-addX, distance * 0.5f);
    node.lastPt = AcrossBone(-addX, -distance * 0.5f);
    node.radius = radius;
    collider->colliderNodes.push_back(node);
    return bone;
}

// Adds a capsule that spans two bones, held in the space of the first, so it turns with that bone.
engine::Transform* FastCollider::AddColliderNodesT2T(BonePartName starBone, BonePartName endBone,
                                                     engine::Transform* rootTran, float radius) {
    engine::Transform* start = BoneBelow(rootTran, starBone);
    engine::Transform* end = BoneBelow(rootTran, endBone);
    if (!start || !end) {
        return nullptr;
    }
    FastCollider* collider = start->gameObject().FindOrAddComponent<FastCollider>();
    if (!collider) {
        return nullptr;
    }
    FastColliderNode node;
    node.Init("Node " + std::to_string(countNode++), start);
    node.firstPt = engine::Vector3::zero();
    // A local position is relative to the object's own parent, so this is the far end in start's
    // space only if end is a direct child of start.
    node.lastPt = end->localPosition();
    node.radius = radius;
    collider->colliderNodes.push_back(node);
    return start;
}

void FastCollider::SetZombieDetectScript(engine::Transform* middle, ZombiePart part, engine::GameObject* root) {
    if (!middle) {
        return;
    }
    auto* detector = middle->gameObject().FindOrAddComponent<ZombiePartDetectOnHit>();
    // P::None leaves the detector's part as it was. With isPart off, each other part, even Head,
    // is recorded as BodyBelow.
    if (part != P::None) {
        detector->part = isPart ? part : P::BodyBelow;
    }
    if (root) {
        detector->zombieRoot = root;
    }
}

// A missing bone gives 0, which leaves the preset radiusBody to win the maximum and centres the
// head capsule on its bone.
float FastCollider::GetFloatDistance(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran) const {
    const engine::Transform* start = BoneBelow(rootTran, starBone);
    const engine::Transform* end = BoneBelow(rootTran, endBone);
    if (!start || !end) {
        return 0.0f;
    }
    return engine::Vector3::Distance(start->position(), end->position());
}

}  // namespace holdout
