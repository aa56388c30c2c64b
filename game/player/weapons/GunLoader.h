#pragma once
// One equipped weapon made ready for a battle: its model, parked hidden, and its clips for the
// hands, the weapon, the grenade throw and the camera shake, each named after its slot. Every
// hand clip carries the event that moves the hands' state machine on.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace holdout {

struct GunConfigRecord;

// The clip slots; their names are the clip names the players know them by.
enum class GunAnimIdx : int32_t {
    HandIdle = 0,
    HandShootStart = 1,
    HandShootIdle = 2,
    HandShootEnd = 3,
    HandReload = 4,
    HandThrowGrenadeStart = 5,
    HandThrowGrenadeIdle = 6,
    HandThrowGrenadeEnd = 7,
    HandChangeGunUp = 8,
    HandChangeGunDown = 9,
    GunIdle = 10,
    GunShootStart = 11,
    GunShootIdle = 12,
    GunShootEnd = 13,
    GunReload = 14,
    GunChangeGunUp = 15,
    GunChangeGunDown = 16,
    ThrowGrenadeStart = 17,
    ThrowGrenadeIdle = 18,
    ThrowGrenadeEnd = 19,
    AnimCamShotStart = 20,
    AnimCamShot = 21,
    AnimCamShotEnd = 22,
};
inline constexpr int kGunAnimIdxCount = 23;

// The slot's name, or "" outside the enumeration.
const char* GunAnimName(int animIdx);
inline const char* GunAnimName(GunAnimIdx idx) { return GunAnimName(static_cast<int>(idx)); }

// One loaded clip.
struct GunAnimData {
    std::string name;
    std::shared_ptr<engine::AnimationClip> clip;  // none when the resource is missing
    engine::WrapMode wrapMode = engine::WrapMode::Default;
    int layer = 0;
    int eventCount = 0;
};

using GunAnimMap = std::map<std::string, GunAnimData>;

class GunLoader {
public:
    // Clips load from this folder; "None" marks a clip the weapon does not have.
    static constexpr const char* kClipFolder = "Guns/";
    static constexpr const char* kNoClip = "None";
    static constexpr std::array<const char*, 3> grenadeAnimFilename{
        "Grenades/Anim_Grenades/ThrowGrenade_Begin_0001",
        "Grenades/Anim_Grenades/ThrowGrenade_Idle_0001",
        "Grenades/Anim_Grenades/ThrowGrenade_End_0001",
    };
    // The receiver every hand clip calls at its event time, with the slot as its argument.
    static constexpr const char* kHandEventName = "EndHandAnimationEvt";

    GunLoader() = default;
    // The loader of weapon id; without its model-and-clip row it stays empty.
    GunLoader(int id, bool isUsedIncreaseFireSpeed30Boost);
    ~GunLoader();
    GunLoader(const GunLoader&) = delete;
    GunLoader& operator=(const GunLoader&) = delete;

    // The clip of "Guns/" + clipFileName in the slot, with the slot's wrap mode and, for a hand
    // slot, its event. A missing resource gives a record without a clip, and a warning.
    static GunAnimData LoadAnimData(const std::string& clipFileName, int animIdx, bool isUsedIncreaseFireSpeed30Boost);
    // An independent copy of the clip resource, or none.
    static std::shared_ptr<engine::AnimationClip> LoadAnim(const std::string& animName);
    // When a hand clip of that length raises its event. The firing clips end early under the
    // fire-speed boost, and the lowering and the grenade release halfway.
    static float EventTime(int animIdx, float length, bool isUsedIncreaseFireSpeed30Boost);
    static engine::WrapMode WrapOf(int animIdx);

    // Parks the model out of sight, inactive; ShowGun wakes it.
    void HideGun();
    void ShowGun();
    // Drops the hands', weapon's and camera's clips; the grenade's stay.
    void UnLoad();

    int gunID = 0;
    std::string modelGunPrefabName;
    engine::Ref<engine::GameObject> gunModel;
    GunAnimMap handAnim;
    GunAnimMap gunAnim;
    GunAnimMap grenadeAnim;
    GunAnimMap camAnim;
    const GunConfigRecord* configAnim = nullptr;
    // The hands have a firing loop clip.
    bool isShoot3Steps = false;
    std::string FlashEffect;

private:
    void Fill(GunAnimMap& map, const std::string& clipFileName, int animIdx, bool boost);
};

}  // namespace holdout
