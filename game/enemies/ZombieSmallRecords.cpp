/*
 * Copies three values of the zombie-buff table into static fields and puts cover objects on layer
 * 0. A static initialiser registers LoadParam as a load step for when that table fills, and
 * LoadParam first hooks a reset that sets the fields back to zero.
 */
#include "game/enemies/ZombieSmallRecords.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigParam.h"

namespace holdout {

namespace {

void HookReset() {
    engine::Application::AddHook(engine::FramePhase::Reset, "ZombieBuffParam", [] {
        for (float* value : {&ZombieBuffParam::BUFF_TIME_LENGTH, &ZombieBuffParam::SPEED_UP,
                             &ZombieBuffParam::TIME_EFFECTIVE}) {
            *value = 0.0f;
        }
    });
}

// Copied once, on the Init that fills the zombie-buff table.
[[maybe_unused]] const bool kCopiedAfterLoad = ConfigManager::AddLoadStep(
    "configZombieBuff", "ZombieBuffParam.LoadParam", &ZombieBuffParam::LoadParam, ConfigManager::LoadStepRun::WhenFilled);

}  // namespace

void ZombieBuffParam::LoadParam() {
    HookReset();
    const ConfigParam* table = ConfigManager::instance().configZombieBuff.get();
    if (!table) {
        // Thrown before any field is written, so the earlier values stay.
        throw engine::InvalidOperationError("The zombie-buff table is not loaded");
    }
    // The enum's number is the row id: Cooldown reads row 2, which lands in BUFF_TIME_LENGTH.
    const auto value = [table](ZombieBuffParamID id) { return table->GetValue(static_cast<int32_t>(id)); };
    BUFF_TIME_LENGTH = value(ZombieBuffParamID::Cooldown);
    TIME_EFFECTIVE = value(ZombieBuffParamID::TimeEffective);
    SPEED_UP = value(ZombieBuffParamID::SpeedUp);
}

void ObstacleBase::Start() { gameObject().SetLayer(0); }

}  // namespace holdout
