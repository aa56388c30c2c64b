/*
 * Passes animation events from the hand and weapon objects to the GunController of the hub's
 * player. The constructors bind the handlers by event name, and each handler looks the weapon up
 * and hands on the clip index. Start is separate: it swaps the shader of the weapon's mesh on
 * low-end devices.
 */
#include "game/player/weapons/GunAnimEvents.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout {

namespace {

// Looked up anew for each event, so no pointer is kept between them; with no hub, player or gun
// the event is dropped.
GunController* CurrentGun() {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->player && hub->player->gun ? hub->player->gun.Get() : nullptr;
}

}  // namespace

HandAnimEvent::HandAnimEvent() {
    engine::OnAnimationEvent(this, "EndHandAnimationEvt", &HandAnimEvent::EndHandAnimationEvt);
    engine::OnAnimationEvent(this, "StartHandAnimationEvt", &HandAnimEvent::StartHandAnimationEvt);
}

void HandAnimEvent::EndHandAnimationEvt(const engine::AnimationEvent& evt) {
    if (GunController* gun = CurrentGun()) {
        gun->EndHandAnimationEvt(evt.intParameter);
    }
}

void HandAnimEvent::StartHandAnimationEvt(const engine::AnimationEvent& evt) {
    if (GunController* gun = CurrentGun()) {
        gun->StartHandAnimationEvt(evt.intParameter, evt.floatParameter);
    }
}

GunAnimEvent::GunAnimEvent() { engine::OnAnimationEvent(this, "EndGunAnimationEvt", &GunAnimEvent::EndGunAnimationEvt); }

void GunAnimEvent::Start() {
    if (!gunMesh || DeviceInfo::instance().performanceLevel() != PerformanceLevel::Low) {
        return;
    }
    // A rigid mesh is tried first, then a skinned one; without either the look stays as it is.
    engine::Renderer* renderer = gunMesh->GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        renderer = gunMesh->GetComponent<engine::SkinnedMeshRenderer>();
    }
    if (renderer) {
        if (auto material = renderer->material()) {
            material->SetShader("Mobile/Diffuse");
        }
    }
}

void GunAnimEvent::EndGunAnimationEvt(int animIdx) {
    if (GunController* gun = CurrentGun()) {
        gun->EndGunAnimationEvt(animIdx);
    }
}

}  // namespace holdout
