// Loading the equipped weapons, making one current with fresh clip players, unloading at a
// change and at the battle's end, and the clip-play family of every state.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/GunShotEffects.h"
#include "game/player/weapons/GunController.h"

namespace holdout {

namespace {

// Prepares a GunLoader for each equipped weapon, turns one of them into the current weapon and
// plays its clips. LoadAllGun has to run before LoadGun, which only picks from gunLoaderdic.
// LoadGun puts fresh players on the hands, the gun and the grenade, while the camera keeps one
// lasting player that gains and loses the weapon's clips. UnLoadGun takes the current weapon down
// but keeps the loaders for the next change; UnLoad drops them too. The play methods test for the
// player and the clip first, so they may be called while no weapon is loaded.
constexpr const char* kHandObjectName = "Hand";
constexpr float kFromChangeUpFade = 0.03f;

// Cross-fade time in seconds by clip length: a clip of 0.5 fades over 0.2, one of exactly 0.2 over
// 0.1.
float PlayFade(float length) { return length > 0.2f ? 0.2f : 0.1f; }

// Hides a prewarmed set of pooled trails again.
void PrewarmTrails(GunController& gun, bool autoAim, int count) {
    // The trails are held until the full count has been spawned. Returning each one at once could
    // let the pool hand out the same object again, and the set would not grow.
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* trail = autoAim ? gun.SpawnMyTrail(engine::Vector3::zero())
                                            : gun.SpawnSmokeTrail(engine::Vector3::zero());
        if (trail) {
            taken.push_back(trail);
        }
    }
    for (engine::GameObject* trail : taken) {
        gun.Despawn(trail);
    }
}

}  // namespace

// Searches below this component's own transform, not below handModel. Without such a child the
// result is null, and RebuildPlayer then returns no hand player.
engine::GameObject* GunController::HandObject() const {
    engine::Transform* hand = transform().Find(kHandObjectName);
    return hand ? &hand->gameObject() : nullptr;
}

// Names the clips whose speed follows gunAnimSpeed: start and loop of the shot for hands, gun and
// camera. The shot's end clips are not in the list and keep their own speed.
bool GunController::IsFiringClip(std::string_view namAni) const {
    return namAni == GunAnimName(GunAnimIdx::HandShootStart) || namAni == GunAnimName(GunAnimIdx::HandShootIdle) ||
           namAni == GunAnimName(GunAnimIdx::GunShootStart) || namAni == GunAnimName(GunAnimIdx::GunShootIdle) ||
           namAni == GunAnimName(GunAnimIdx::AnimCamShotStart) || namAni == GunAnimName(GunAnimIdx::AnimCamShot);
}

// ---- loading -------------------------------------------------------------------------

void GunController::LoadAllGun(bool isUsedIncreaseFireSpeed30Boost) {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return;
    }
    const int count = hub->userData.equipedItems.Count();
    for (int slot = 0; slot < count; ++slot) {
        const UpgradeWeaponRecord* record = hub->GetCurEquipedGun(slot);
        // A slot without a weapon is skipped and the later ones still load.
        if (!record) {
            continue;
        }
        const int idItem = record->idItem;
        // The map owns the loader. Loading the same id again destroys the earlier loader, so
        // gunLoader must not be pointing at it then.
        gunLoaderdic[idItem] = std::make_unique<GunLoader>(idItem, isUsedIncreaseFireSpeed30Boost);
        engine::Log::Info("Load gun " + std::to_string(idItem));
        // Effects are prepared just for the kinds of weapon that are equipped, before the first
        // shot needs them.
        switch (static_cast<GunType>(record->gunType)) {
            case GunType::AutoAim:
                PrewarmTrails(*this, true, kAutoAimTrailsPrewarmed);
                break;
            case GunType::ShotGun:
                PrewarmTrails(*this, false, kSmokeTrailsPrewarmed);
                break;
            case GunType::Lightning:
                EffectPoolManager::instance()->InitOneTime(strEffectLighting, kLightningEffectsPrewarmed);
                break;
            case GunType::ShockWave:
                EffectPoolManager::instance()->InitOneTime(strEffectShockWave, kShockWavesPrewarmed);
                break;
            default:
                break;
        }
    }
}

// Replaces the holder's player instead of reusing it, so no clip of the previous weapon stays
// behind under a shared name. An entry without a clip is left out; GetClip then finds nothing for
// that name, which is what the play methods test.
engine::Animation* GunController::RebuildPlayer(engine::GameObject* holder, const GunAnimMap& clips) {
    if (!holder) {
        return nullptr;
    }
    if (auto* old = holder->GetComponent<engine::Animation>()) {
        engine::Object::Destroy(old);
    }
    auto* player = holder->AddComponent<engine::Animation>();
    // Nothing should start by itself: LoadGun chooses the first clip for the gun and the hands,
    // and the grenade stays still until PlayGrenadeAnimation.
    player->SetPlayAutomatically(false);
    for (const auto& [name, data] : clips) {
        if (!data.clip) {
            continue;
        }
        player->AddClip(data.clip, name);
        // The state exists only once its clip has been added, so the wrap mode and layer have to
        // be set after AddClip.
        if (engine::AnimationState* state = player->GetState(name)) {
            state->SetWrapMode(data.wrapMode);
            state->SetLayer(data.layer);
        }
    }
    return player;
}

void GunController::LoadGun(int idGun) {
    const auto found = gunLoaderdic.find(idGun);
    // An id that LoadAllGun did not load changes nothing: the current weapon, its model and its
    // players stay.
    if (found == gunLoaderdic.end()) {
        return;
    }
    // A borrowed pointer into gunLoaderdic, valid until that entry is replaced or the map is
    // cleared.
    gunLoader = found->second.get();
    isShoot3Steps = gunLoader->isShoot3Steps;
    gunLoader->ShowGun();
    gunModelChild = gunLoader->gunModel;
    if (gunModelChild) {
        if (engine::Transform* ring = gunModelChild->transform().Find(kRingsPath)) {
            rings = ring->gameObject().GetComponent<EF_GunSoundRing_01>();
        }
        if (gunModel) {
            gunModelChild->transform().SetParent(&gunModel->transform(), false);
        }
        // Resets whatever local pose the model brought along, so that it sits exactly on its
        // parent's origin at normal size.
        gunModelChild->transform().SetLocalPosition(engine::Vector3::zero());
        gunModelChild->transform().SetLocalRotation(engine::Quaternion::identity());
        gunModelChild->transform().SetLocalScale(engine::Vector3::one());
    }
    // The hand pose belongs to the weapon's config row. Without a row the hands keep the pose they
    // had.
    if (handModel && gunLoader->configAnim) {
        handModel->transform().SetLocalPosition(gunLoader->configAnim->hlocalPosition);
        handModel->transform().SetLocalRotation(gunLoader->configAnim->hlocalRotation);
        handModel->transform().SetLocalScale(gunLoader->configAnim->hlocalScale);
    }
    // The gun's player lives on the weapon model itself, so the model has to be known by now. A
    // weapon without a model gets a null player, and its gun clips are skipped.
    gunAnimation = RebuildPlayer(gunModelChild.Get(), gunLoader->gunAnim);
    if (gunAnimation) {
        gunAnimation->Sample();
        gunAnimation->Play(GunAnimName(GunAnimIdx::GunIdle));
    }
    handAnimation = RebuildPlayer(HandObject(), gunLoader->handAnim);
    if (handAnimation) {
        handAnimation->Sample();
        handAnimation->Play(GunAnimName(GunAnimIdx::HandIdle));
    }
    // This player is extended, not rebuilt, because it also carries the camera's own moves, which
    // a rebuild would lose. The loader's wrap mode and layer are not applied here; the looping
    // play methods set the loop on the state they start.
    if (CameraAnimationShake) {
        for (const auto& [name, data] : gunLoader->camAnim) {
            if (data.clip) {
                CameraAnimationShake->AddClip(data.clip, name);
            }
        }
    }
    grenadeAnimation = RebuildPlayer(grenadeModel.Get(), gunLoader->grenadeAnim);
}

// Works on the addresses of the members so that each one is cleared as well as its player
// destroyed. CameraAnimationShake is left out on purpose of being shared: it outlives the weapon.
void GunController::DestroyPlayers() {
    for (engine::Ref<engine::Animation>* player : {&handAnimation, &camAnimation, &gunAnimation, &grenadeAnimation}) {
        if (*player) {
            engine::Object::Destroy(player->Get());
        }
        *player = nullptr;
    }
}

void GunController::UnLoadGun() {
    for (engine::Animation* player : {handAnimation.Get(), gunAnimation.Get(), grenadeAnimation.Get()}) {
        if (player) {
            player->Stop();
        }
    }
    if (CameraAnimationShake) {
        // The next weapon uses the same three names. If it lacks one of these clips, a leftover
        // would play the previous weapon's shake.
        for (GunAnimIdx clip : {GunAnimIdx::AnimCamShotStart, GunAnimIdx::AnimCamShot, GunAnimIdx::AnimCamShotEnd}) {
            if (CameraAnimationShake->GetClip(GunAnimName(clip))) {
                CameraAnimationShake->RemoveClip(GunAnimName(clip));
            }
        }
    }
    if (handModel && obFire) {
        obFire->transform().SetParent(&handModel->transform(), false);
        obFire->transform().SetLocalPosition(engine::Vector3::zero());
        obFire->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    DestroyPlayers();
    // Only the reference goes. The loader keeps the model and HideGun puts it away, so a later
    // LoadGun can show it again.
    gunModelChild = nullptr;
    if (gunLoader) {
        gunLoader->HideGun();
        gunLoader = nullptr;
    }
    // The next weapon is not loaded here. The flag asks for it, and the tick count records when
    // this one went down.
    needLoadGun = true;
    timeDelayLoadGun = engine::Clock::UtcNowTicks();
    // LoadGun poses the hands but has no line of its own that switches these two objects on again.
    if (handModel) {
        handModel->SetActive(false);
    }
    if (gunModel) {
        gunModel->SetActive(false);
    }
}

// Goes further than UnLoadGun: the current model is destroyed and all loaders are freed. Until
// LoadAllGun runs again, LoadGun finds no entry and returns.
void GunController::UnLoad() {
    for (engine::Animation* player : {handAnimation.Get(), gunAnimation.Get(), grenadeAnimation.Get()}) {
        if (player) {
            player->Stop();
        }
    }
    // Must come before the model is destroyed below: if obFire hangs under the weapon, it would be
    // destroyed with it.
    if (handModel && obFire) {
        obFire->transform().SetParent(&handModel->transform(), false);
        obFire->transform().SetLocalPosition(engine::Vector3::zero());
        obFire->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    DestroyPlayers();
    if (gunModelChild) {
        engine::Object::Destroy(gunModelChild.Get());
        gunModelChild = nullptr;
    }
    // Cleared before the map, because the loader it points to is freed by the next line.
    gunLoader = nullptr;
    gunLoaderdic.clear();
    // The battle is over: no next weapon loads, and the equipment keeps its slots.
    needLoadGun = false;
    timeDelayLoadGun = engine::Clock::UtcNowTicks();
    if (handModel) {
        handModel->SetActive(false);
    }
    if (gunModel) {
        gunModel->SetActive(false);
    }
}

// ---- clip playback -------------------------------------------------------------------

void GunController::PlayHandAnimation(std::string_view namAni) {
    engine::Animation* player = handAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        // Without its draw clip (the loader named it) the weapon is drawn at once, next frame.
        if (namAni == GunAnimName(GunAnimIdx::HandChangeGunUp)) {
            // The hand states move on by clip events. With no clip to send one, the change would
            // stay stuck with the weapon half drawn, so the event is started by hand with length
            // 0.
            StartHandAnimationEvt(static_cast<int>(GunAnimIdx::HandChangeGunUp), 0.0f);
        }
        return;
    }
    // The draw starts without a fade. Stop comes first so that a draw still running begins again
    // from its start.
    if (namAni == GunAnimName(GunAnimIdx::HandChangeGunUp)) {
        player->SetWrapMode(engine::WrapMode::Default);
        player->Stop(namAni);
        player->Play(namAni);
    } else {
        // A reload always blends in over 0.1: at a length of 2 seconds PlayFade would give 0.2.
        const float fade = namAni == GunAnimName(GunAnimIdx::HandReload) ? 0.1f : PlayFade(clip->length());
        engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::PlayNow);
        // Only the state queued for this play is sped up. At a gunAnimSpeed of 1.5 a shot clip of
        // 0.3 seconds takes 0.2.
        if (state && IsFiringClip(namAni)) {
            state->SetSpeed(gunAnimSpeed);
        }
    }
    // PlayHandAnimationLoop leaves the whole player on Loop; this takes it off again.
    player->SetWrapMode(engine::WrapMode::Default);
}

void GunController::PlayHandAnimationLoop(std::string_view namAni) {
    engine::Animation* player = handAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    player->SetWrapMode(engine::WrapMode::Loop);
    const bool firing = IsFiringClip(namAni);
    // Coming out of the draw, a loop such as idle blends in over 0.03 instead of the usual 0.1 or
    // 0.2. A firing clip skips this branch, since its speed is set further down.
    if (!firing && player->IsPlaying(GunAnimName(GunAnimIdx::HandChangeGunUp))) {
        player->SetWrapMode(engine::WrapMode::Default);
        player->CrossFadeQueued(namAni, kFromChangeUpFade, engine::QueueMode::PlayNow);
        player->SetWrapMode(engine::WrapMode::Loop);
        return;
    }
    const float fade = namAni == GunAnimName(GunAnimIdx::HandReload) ? 0.1f : PlayFade(clip->length());
    engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::PlayNow);
    if (state && firing) {
        state->SetSpeed(gunAnimSpeed);
    }
}

// CompleteOthers makes the clip wait for those already playing, where the other hand methods cut
// in with PlayNow.
void GunController::PlayHandSetLastHit(std::string_view namAni) {
    engine::Animation* player = handAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    player->SetWrapMode(engine::WrapMode::Loop);
    const float fade = namAni == GunAnimName(GunAnimIdx::HandReload) ? 0.1f : PlayFade(clip->length());
    engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::CompleteOthers);
    if (state && IsFiringClip(namAni)) {
        state->SetSpeed(gunAnimSpeed);
    }
}

// Follows PlayHandAnimation, except that a missing draw clip is simply skipped: the gun's clips do
// not drive the hand states, so no event has to be replaced.
void GunController::PlayGunAnimation(std::string_view namAni) {
    engine::Animation* player = gunAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    if (namAni == GunAnimName(GunAnimIdx::GunChangeGunUp)) {
        player->SetWrapMode(engine::WrapMode::Default);
        player->Stop(namAni);
        player->Play(namAni);
    } else {
        const float fade = namAni == GunAnimName(GunAnimIdx::GunReload) ? 0.1f : PlayFade(clip->length());
        engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::PlayNow);
        if (state && IsFiringClip(namAni)) {
            state->SetSpeed(gunAnimSpeed);
        }
    }
    player->SetWrapMode(engine::WrapMode::Default);
}

void GunController::PlayGunAnimationLoop(std::string_view namAni) {
    engine::Animation* player = gunAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    player->SetWrapMode(engine::WrapMode::Loop);
    const bool firing = IsFiringClip(namAni);
    if (!firing && player->IsPlaying(GunAnimName(GunAnimIdx::GunChangeGunUp))) {
        player->SetWrapMode(engine::WrapMode::Default);
        player->CrossFadeQueued(namAni, kFromChangeUpFade, engine::QueueMode::PlayNow);
        player->SetWrapMode(engine::WrapMode::Loop);
        return;
    }
    // Short loops fade over half their length: a clip of 0.12 gets 0.06, where PlayFade would give
    // 0.1 and use up most of the first round.
    float fade = clip->length() > 0.2f ? 0.2f : clip->length() / 2.0f;
    if (namAni == GunAnimName(GunAnimIdx::GunReload)) {
        fade = 0.1f;
    }
    engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::PlayNow);
    if (state && firing) {
        state->SetSpeed(gunAnimSpeed);
    }
}

// The gun's player has its own queue, so this clip waits for the gun's clips and not for those of
// the hands.
void GunController::PlayGunSetLastHit(std::string_view namAni) {
    engine::Animation* player = gunAnimation.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    player->SetWrapMode(engine::WrapMode::Loop);
    const float fade = namAni == GunAnimName(GunAnimIdx::GunReload) ? 0.1f : PlayFade(clip->length());
    engine::AnimationState* state = player->CrossFadeQueued(namAni, fade, engine::QueueMode::CompleteOthers);
    if (state && IsFiringClip(namAni)) {
        state->SetSpeed(gunAnimSpeed);
    }
}

void GunController::PlayCamAnimation(std::string_view namAni) {
    engine::Animation* player = CameraAnimationShake.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    // The player's wrap mode is left alone here because the camera's own moves would be changed
    // too. Short shakes fade in 0.05, not 0.1, so a clip of 0.15 still has 0.1 at full strength.
    engine::AnimationState* state =
        player->CrossFadeQueued(namAni, clip->length() > 0.2f ? 0.2f : 0.05f, engine::QueueMode::PlayNow);
    if (state && IsFiringClip(namAni)) {
        state->SetSpeed(gunAnimSpeed);
    }
}

// The loop runs until another clip takes over, as CheckAndReload does with the shot's end clip.
void GunController::PlayCamAnimationLoop(std::string_view namAni) {
    engine::Animation* player = CameraAnimationShake.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    engine::AnimationState* state = player->CrossFadeQueued(
        namAni, clip->length() > 0.2f ? 0.2f : clip->length() / 2.0f, engine::QueueMode::PlayNow);
    if (state) {
        // The camera's own moves share this player: only this clip loops.
        state->SetWrapMode(engine::WrapMode::Loop);
        if (IsFiringClip(namAni)) {
            state->SetSpeed(gunAnimSpeed);
        }
    }
}

// Waits behind the running clips like the hand and gun versions, but sets the loop on its own
// state, as PlayCamAnimationLoop does.
void GunController::PlayCamSetLastHit(std::string_view namAni) {
    engine::Animation* player = CameraAnimationShake.Get();
    const engine::AnimationClip* clip = player ? player->GetClip(namAni) : nullptr;
    if (!clip) {
        return;
    }
    engine::Log::Debug("last hit");
    engine::AnimationState* state =
        player->CrossFadeQueued(namAni, PlayFade(clip->length()), engine::QueueMode::CompleteOthers);
    if (state) {
        state->SetWrapMode(engine::WrapMode::Loop);
        if (IsFiringClip(namAni)) {
            state->SetSpeed(gunAnimSpeed);
        }
    }
}

// Uses a fixed short fade and no gunAnimSpeed; the wrap mode is the one RebuildPlayer set. Between
// UnLoadGun and the next LoadGun there is no player, and the call does nothing.
void GunController::PlayGrenadeAnimation(std::string_view namAni) {
    engine::Animation* player = grenadeAnimation.Get();
    if (player && player->GetClip(namAni)) {
        player->CrossFade(namAni, 0.05f);
    }
}

}  // namespace holdout
