/*
 * Turns a weapon id into a hidden model and four maps of clips keyed by slot name. The constructor
 * finds the weapon's row, then sends each clip column through Fill to LoadAnimData, which loads
 * the clip and sets it up for its slot. The slot number ties the steps together: it picks the
 * name, the wrap mode, the event time and the column, so the enumeration and the arrays here must
 * keep the same order. Without a row the maps stay empty and no model is made.
 */
#include "game/player/weapons/GunLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/effects/SoundManager.h"

namespace holdout {

namespace {

// Indexed by slot value, so slot 10 must be "GunIdle". The array's size is fixed by
// kGunAnimIdxCount: a surplus name fails to compile, but a missing one leaves a null pointer at
// the end.
constexpr std::array<const char*, kGunAnimIdxCount> kNames{
    "HandIdle",         "HandShootStart",        "HandShootIdle",        "HandShootEnd",
    "HandReload",       "HandThrowGrenadeStart", "HandThrowGrenadeIdle", "HandThrowGrenadeEnd",
    "HandChangeGunUp",  "HandChangeGunDown",     "GunIdle",              "GunShootStart",
    "GunShootIdle",     "GunShootEnd",           "GunReload",            "GunChangeGunUp",
    "GunChangeGunDown", "ThrowGrenadeStart",     "ThrowGrenadeIdle",     "ThrowGrenadeEnd",
    "AnimCamShotStart", "AnimCamShot",           "AnimCamShotEnd",
};

constexpr int kLastHandSlot = static_cast<int>(GunAnimIdx::HandChangeGunDown);
constexpr int kLastGrenadeSlot = static_cast<int>(GunAnimIdx::ThrowGrenadeEnd);
// Parked models wait far from every battle place.
const engine::Vector3 kParking{1000.0f, 1000.0f, 1000.0f};

// The usual lead of a hand clip's event before its end.
float EndLead(float length) { return length > 0.2f ? 0.2f : 0.1f; }

bool IsNone(const std::string& column) { return column == GunLoader::kNoClip; }

}  // namespace

const char* GunAnimName(int animIdx) {
    return animIdx >= 0 && animIdx < kGunAnimIdxCount ? kNames[static_cast<size_t>(animIdx)] : "";
}

engine::WrapMode GunLoader::WrapOf(int animIdx) {
    using engine::WrapMode;
    switch (static_cast<GunAnimIdx>(animIdx)) {
        case GunAnimIdx::HandIdle:
        case GunAnimIdx::HandShootIdle:
        case GunAnimIdx::GunIdle:
        case GunAnimIdx::GunShootIdle:
            return WrapMode::Loop;
        case GunAnimIdx::HandShootStart:
        case GunAnimIdx::HandShootEnd:
        case GunAnimIdx::HandReload:
        case GunAnimIdx::HandChangeGunUp:
        case GunAnimIdx::HandChangeGunDown:
        case GunAnimIdx::GunShootStart:
        case GunAnimIdx::GunShootEnd:
        case GunAnimIdx::GunReload:
        case GunAnimIdx::GunChangeGunUp:
        case GunAnimIdx::GunChangeGunDown:
        case GunAnimIdx::ThrowGrenadeStart:
        case GunAnimIdx::ThrowGrenadeIdle:
        case GunAnimIdx::ThrowGrenadeEnd:
            return WrapMode::Once;
        // Reached by the hands' three grenade slots, the three camera slots and numbers outside
        // the enumeration.
        default:
            return WrapMode::Default;
    }
}

// For a firing clip of length 1.0 the event falls at 0.8, or at 0.5 under the boost: 0.7 of the
// length, the share TakeStatistics leaves of fireRate, less the lead of 0.2. Very short clips can
// give a negative time, which LoadAnimData raises to 0.
float GunLoader::EventTime(int animIdx, float length, bool isUsedIncreaseFireSpeed30Boost) {
    switch (static_cast<GunAnimIdx>(animIdx)) {
        case GunAnimIdx::HandShootStart:
        case GunAnimIdx::HandShootIdle:
            return isUsedIncreaseFireSpeed30Boost ? 0.7f * length - EndLead(length) : length - EndLead(length);
        case GunAnimIdx::HandChangeGunDown:
        case GunAnimIdx::HandThrowGrenadeEnd:
            return 0.49f * length;
        case GunAnimIdx::HandChangeGunUp:
            return length - 0.05f;
        case GunAnimIdx::HandReload:
            return length - 0.2f;
        default:
            return length - EndLead(length);
    }
}

std::shared_ptr<engine::AnimationClip> GunLoader::LoadAnim(const std::string& animName) {
    return engine::AnimationClip::Load(animName);
}

GunAnimData GunLoader::LoadAnimData(const std::string& clipFileName, int animIdx, bool isUsedIncreaseFireSpeed30Boost) {
    GunAnimData data;
    data.name = GunAnimName(animIdx);
    data.wrapMode = WrapOf(animIdx);
    // This has to be a copy of its own, because the event, wrap mode and name are written into it
    // below. On a shared clip, a second load would add a second event.
    data.clip = LoadAnim(kClipFolder + clipFileName);
    if (!data.clip) {
        engine::Log::Warning(data.name + " is null. " + kClipFolder + clipFileName);
        // Name and wrap mode are already set, so Fill still files the record under its slot; users
        // of the maps must test clip.
        return data;
    }
    if (animIdx >= 0 && animIdx <= kLastHandSlot) {
        engine::AnimationEvent event;
        event.functionName = kHandEventName;
        // All hand clips call the same function, so the slot number is what tells the receiver
        // which one is ending.
        event.intParameter = animIdx;
        // A clip shorter than its event's lead still raises it, at its start.
        event.time = std::max(0.0f, EventTime(animIdx, data.clip->length(), isUsedIncreaseFireSpeed30Boost));
        data.clip->AddEvent(event);
        ++data.eventCount;
    }
    data.clip->SetWrapMode(data.wrapMode);
    data.clip->SetName(data.name);
    return data;
}

void GunLoader::Fill(GunAnimMap& map, const std::string& clipFileName, int animIdx, bool boost) {
    GunAnimData data = LoadAnimData(clipFileName, animIdx, boost);
    // The move only happens inside the assignment, after the key has been read from data.name and
    // copied into the map.
    map[data.name] = std::move(data);
}

GunLoader::GunLoader(int id, bool isUsedIncreaseFireSpeed30Boost) {
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeaponAnim* table = registry.Filled(registry.configWeaponAnim);
    // Points at the table's row without owning it, so the table must outlive the loader's use of
    // it.
    configAnim = table ? table->GetConfigGunByID(id) : nullptr;
    isShoot3Steps = false;
    if (!configAnim) {
        return;
    }
    const GunConfigRecord& row = *configAnim;
    SoundManager::instance()->InitSoundGunAtLoad(configAnim);
    gunID = id;
    modelGunPrefabName = row.modelName;
    gunModel = engine::Templates::Instantiate(row.modelName);
    engine::Log::Info("Gun model " + row.modelName);
    HideGun();
    FlashEffect = row.FlashEffect;
    const bool boost = isUsedIncreaseFireSpeed30Boost;

    // Listed in slot order, 0 to 9, since the loop below uses the slot as the index.
    const std::array<const std::string*, 10> hands{
        &row.handIdle,  &row.handShootStart,        &row.handShootIdle,        &row.handShootEnd,
        &row.handReload, &row.handThrowGrenadeStart, &row.handThrowGrenadeIdle, &row.handThrowGrenadeEnd,
        &row.handChangeGunUp, &row.handChangeGunDown};
    for (int slot = 0; slot <= kLastHandSlot; ++slot) {
        const std::string& column = *hands[static_cast<size_t>(slot)];
        // The firing loop and end are the optional hand clips; "None" in another hand column is
        // not skipped but goes on as a file name.
        if (slot == static_cast<int>(GunAnimIdx::HandShootIdle)) {
            if (IsNone(column)) {
                continue;
            }
            isShoot3Steps = true;
        }
        if (slot == static_cast<int>(GunAnimIdx::HandShootEnd) && IsNone(column)) {
            continue;
        }
        Fill(handAnim, column, slot, boost);
    }

    gunAnim.clear();
    const std::array<const std::string*, 7> weapon{&row.gunIdle,   &row.gunShootStart,  &row.gunShootIdle,
                                                   &row.gunShootEnd, &row.gunReload,    &row.gunChangeGunUp,
                                                   &row.gunChangeGunDown};
    for (int slot = static_cast<int>(GunAnimIdx::GunIdle); slot <= static_cast<int>(GunAnimIdx::GunChangeGunDown);
         ++slot) {
        // The array starts at GunIdle, hence the offset: GunShootIdle, slot 12, reads element 2.
        const std::string& column = *weapon[static_cast<size_t>(slot - static_cast<int>(GunAnimIdx::GunIdle))];
        const bool optional = slot == static_cast<int>(GunAnimIdx::GunShootIdle) ||
                              slot == static_cast<int>(GunAnimIdx::GunShootEnd);
        if (optional && IsNone(column)) {
            continue;
        }
        Fill(gunAnim, column, slot, boost);
    }

    grenadeAnim.clear();
    for (int slot = static_cast<int>(GunAnimIdx::ThrowGrenadeStart); slot <= kLastGrenadeSlot; ++slot) {
        Fill(grenadeAnim, grenadeAnimFilename[static_cast<size_t>(slot - static_cast<int>(GunAnimIdx::ThrowGrenadeStart))],
             slot, boost);
    }

    camAnim.clear();
    Fill(camAnim, row.AnimCamShotStart, static_cast<int>(GunAnimIdx::AnimCamShotStart), boost);
    // The camera's loop and end follow the weapon's columns, not their own: with gunShootIdle
    // "None", AnimCamShot is not loaded whatever its column holds.
    if (!IsNone(row.gunShootIdle)) {
        Fill(camAnim, row.AnimCamShot, static_cast<int>(GunAnimIdx::AnimCamShot), boost);
    }
    if (!IsNone(row.gunShootEnd)) {
        Fill(camAnim, row.AnimCamShotEnd, static_cast<int>(GunAnimIdx::AnimCamShotEnd), boost);
    }
}

GunLoader::~GunLoader() = default;

void GunLoader::HideGun() {
    if (!gunModel) {
        return;
    }
    // Detached first, so that the local position set next is a world position; under a parent,
    // kParking would be an offset from it.
    gunModel->transform().SetParent(nullptr, true);
    gunModel->transform().SetLocalPosition(kParking);
    gunModel->SetActiveRecursively(false);
}

void GunLoader::ShowGun() {
    if (gunModel) {
        // Only wakes the model, which stays at kParking until the caller places it.
        gunModel->SetActiveRecursively(true);
    }
}

void GunLoader::UnLoad() {
    // The model, the row pointer and isShoot3Steps are left as they were, so that flag can still
    // be true with handAnim empty.
    handAnim.clear();
    gunAnim.clear();
    camAnim.clear();
}

}  // namespace holdout
