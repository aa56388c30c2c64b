/*
 * Runs a dropped limb through its stages and keeps the number lying within the device's cap. Drop
 * enters the limb in a list shared by all limbs, and Update then moves it from falling to lying to
 * sinking, where it is destroyed. The cap can send a limb to sinking early, straight from falling
 * or lying. A sinking limb stays in the list until OnDestroy takes it out, so the two counts
 * differ by the sinking ones.
 */
#include "game/enemies/DropPart.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/framework/GameStatic.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout {

namespace {

// The limbs dropped and not yet gone, oldest first.
GameStatic<std::vector<engine::Ref<DropPart>>> dropped("DropPart.dropped");

// Limbs lying at once, by device class (low, medium, high).
constexpr int kLimbCaps[] = {6, 12, 20};

// Clears out references whose limb is gone before handing over the list, so callers count only
// limbs that still exist.
std::vector<engine::Ref<DropPart>>& Dropped() {
    std::vector<engine::Ref<DropPart>>& limbs = dropped.get();
    std::erase_if(limbs, [](const engine::Ref<DropPart>& limb) { return !limb; });
    return limbs;
}

// A falling limb counts too, so limbs dropped in quick succession cannot pass the cap while still
// in the air.
bool IsLying(const engine::Ref<DropPart>& limb) {
    return limb && (limb->stage() == DropPart::Stage::Falling || limb->stage() == DropPart::Stage::Lying);
}

// The path of bone below owner, without a leading "/".
std::string PathBelow(const engine::Transform* bone, const engine::Transform* owner) {
    // Built from the bone upwards, each parent's name put in front: for a Hand under an Arm under
    // owner it is "Hand", then "Arm/Hand". Owner's own name is left out.
    std::string path;
    for (const engine::Transform* at = bone; at && at != owner; at = at->parent()) {
        path = path.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + path;
    }
    return path;
}

// A bone with no counterpart below parent keeps its own pose, but its children are still visited
// and may find theirs.
void Pose(engine::Transform* bone, const engine::Transform* owner, const engine::Transform* parent) {
    if (const engine::Transform* source = parent->Find(PathBelow(bone, owner))) {
        bone->SetLocalPosition(source->localPosition());
        bone->SetLocalRotation(source->localRotation());
        bone->SetLocalScale(source->localScale());
    }
    for (engine::Transform* child : bone->Children()) {
        Pose(child, owner, parent);
    }
}

}  // namespace

void DropPart::MapToParentBones(engine::GameObject* parent) {
    if (!parent || !root) {
        return;
    }
    Pose(root.Get(), &transform(), &parent->transform());
}

// A level past the table takes the last cap: level 5 becomes index 2, so 20 limbs.
int DropPart::LimbCap() {
    const auto level = static_cast<size_t>(DeviceInfo::instance().performanceLevel());
    return kLimbCaps[std::min(level, std::size(kLimbCaps) - 1)];
}

int DropPart::LyingCount() {
    const std::vector<engine::Ref<DropPart>>& limbs = Dropped();
    return static_cast<int>(std::count_if(limbs.begin(), limbs.end(), IsLying));
}

int DropPart::InSceneCount() { return static_cast<int>(Dropped().size()); }

void DropPart::Drop() {
    // Only a limb never dropped before gets past here, so a second call cannot list it twice or
    // restart its clock.
    if (currentStage != Stage::Template) {
        return;
    }
    std::vector<engine::Ref<DropPart>>& limbs = Dropped();
    int lying = static_cast<int>(std::count_if(limbs.begin(), limbs.end(), IsLying));
    // Makes room before the new limb is listed. With a cap of 6 and six lying, the oldest starts
    // sinking, five remain and the new one makes six again. StartSinking leaves the list itself
    // unchanged, so the iterator stays valid.
    for (auto oldest = limbs.begin(); lying >= LimbCap() && oldest != limbs.end(); ++oldest) {
        if (IsLying(*oldest)) {
            (*oldest)->StartSinking();
            --lying;
        }
    }
    currentStage = Stage::Falling;
    stageSeconds = 0.0f;
    stillSeconds = 0.0f;
    limbs.emplace_back(this);
}

void DropPart::Update() {
    const float seconds = engine::Time::deltaTime();
    switch (currentStage) {
        case Stage::Template:
            break;
        case Stage::Falling:
            UpdateFalling(seconds);
            break;
        case Stage::Lying:
            stageSeconds += seconds;
            if (stageSeconds >= kLieSeconds) {
                StartSinking();
            }
            break;
        case Stage::Sinking:
            UpdateSinking(seconds);
            break;
    }
}

void DropPart::UpdateFalling(float seconds) {
    // The weapon's push adds the body after the limb is made.
    if (!body) {
        body = gameObject().GetComponent<engine::Rigidbody>();
    }
    stageSeconds += seconds;
    // Speeds are compared squared, 0.05 * 0.05 = 0.0025, which spares a square root. A limb
    // without a body counts as still and so lies after kStillSeconds.
    const bool still = !body || body->IsSleeping() || body->velocity().sqrMagnitude() < kRestSpeed * kRestSpeed;
    // The still time must be unbroken: one faster frame sets it back to zero, so the top of a
    // bounce does not pass for rest.
    stillSeconds = still ? stillSeconds + seconds : 0.0f;
    if (stillSeconds >= kStillSeconds || stageSeconds >= kMostFallSeconds) {
        currentStage = Stage::Lying;
        stageSeconds = 0.0f;
    }
}

// The limb leaves the simulation and goes down through the floor, out of sight before it is
// destroyed, so that it never vanishes in view.
void DropPart::StartSinking() {
    currentStage = Stage::Sinking;
    stageSeconds = 0.0f;
    // The cap can sink a limb before its first UpdateFalling has stored the body, so the body is
    // then looked up here. One left in place would go on moving the limb against UpdateSinking.
    if (body) {
        engine::Object::Destroy(body.Get());
    } else if (auto* found = gameObject().GetComponent<engine::Rigidbody>()) {
        engine::Object::Destroy(found);
    }
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    sinkFromY = transform().position().y;
}

void DropPart::UpdateSinking(float seconds) {
    stageSeconds += seconds;
    // Held at 1 so that a long last frame cannot overshoot. After 1 of the 2 seconds the share is
    // 0.5 and the limb is 0.5 m down.
    const float share = std::min(stageSeconds / kSinkSeconds, 1.0f);
    engine::Vector3 at = transform().position();
    // Worked out from the starting height each time rather than from the last position, so
    // rounding does not add up.
    at.y = sinkFromY - kSinkMetres * share;
    transform().SetPosition(at);
    if (share >= 1.0f) {
        engine::Object::Destroy(&gameObject());
    }
}

void DropPart::OnDestroy() {
    std::erase_if(dropped.get(),
                  [this](const engine::Ref<DropPart>& limb) { return !limb || limb.Get() == this; });
}

}  // namespace holdout
