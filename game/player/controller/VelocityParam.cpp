/*
 * Copies the zombies' speed settings from the loaded config table into static fields, which can
 * then be read without a table lookup. A static initialiser registers LoadParam as a load step of
 * configVelocity, so nothing here calls it directly. LoadParam in turn installs a reset hook that
 * puts the fields back to zero.
 */
#include "game/player/controller/VelocityParam.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigParam.h"

namespace holdout {

namespace {

// The hook works through a list of the fields' addresses; a field added to the class must be
// listed here too, or it keeps its old value after a reset.
void HookReset() {
    engine::Application::AddHook(engine::FramePhase::Reset, "VelocityParam", [] {
        for (float* value : {&VelocityParam::FAST, &VelocityParam::NORMAL, &VelocityParam::SLOW,
                             &VelocityParam::RATE_EASY_FAST, &VelocityParam::RATE_EASY_NORMAL,
                             &VelocityParam::RATE_EASY_SLOW, &VelocityParam::RATE_NORMAL_FAST,
                             &VelocityParam::RATE_NORMAL_NORMAL, &VelocityParam::RATE_NORMAL_SLOW,
                             &VelocityParam::RATE_DIFFICULT_FAST, &VelocityParam::RATE_DIFFICULT_NORMAL,
                             &VelocityParam::RATE_DIFFICULT_SLOW}) {
            *value = 0.0f;
        }
    });
}

// Copied once, on the Init that fills the speed table.
[[maybe_unused]] const bool kCopiedAfterLoad = ConfigManager::AddLoadStep(
    "configVelocity", "VelocityParam.LoadParam", &VelocityParam::LoadParam, ConfigManager::LoadStepRun::WhenFilled);

}  // namespace

void VelocityParam::LoadParam() {
    // Hooked before the first field is written, so the reset is in place whenever a value is.
    HookReset();
    const ConfigParam* table = ConfigManager::instance().configVelocity.get();
    if (!table) {
        throw engine::InvalidOperationError("The speed table is not loaded");
    }
    // The id's number is the row: Slow asks for row 3.
    const auto value = [table](VelocityParamID id) { return table->GetValue(static_cast<int32_t>(id)); };
    FAST = value(VelocityParamID::Fast);
    NORMAL = value(VelocityParamID::Normal);
    SLOW = value(VelocityParamID::Slow);
    RATE_EASY_FAST = value(VelocityParamID::Rate_Easy_Fast);
    RATE_EASY_NORMAL = value(VelocityParamID::Rate_Easy_Normal);
    RATE_EASY_SLOW = value(VelocityParamID::Rate_Easy_Slow);
    RATE_NORMAL_FAST = value(VelocityParamID::Rate_Normal_Fast);
    RATE_NORMAL_NORMAL = value(VelocityParamID::Rate_Normal_Normal);
    RATE_NORMAL_SLOW = value(VelocityParamID::Rate_Normal_Slow);
    RATE_DIFFICULT_FAST = value(VelocityParamID::Rate_Difficult_Fast);
    RATE_DIFFICULT_NORMAL = value(VelocityParamID::Rate_Difficult_Normal);
    RATE_DIFFICULT_SLOW = value(VelocityParamID::Rate_Difficult_Slow);
}

}  // namespace holdout
