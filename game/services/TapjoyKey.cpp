/*
 * Fills four static texts with the offer-wall ids and secrets. The static registration below makes
 * LoadParam a step of the configuration load, and LoadParam gets each value through ReadKey. The
 * Reset hook empties the texts again, so they are valid only between a load and the next reset.
 */
#include "game/services/TapjoyKey.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigKey.h"
#include "game/services/ServiceKeys.h"

namespace holdout {

namespace {

// The installation's setting wins, and the key table is touched only when there is none. With all
// four rows set, a missing table therefore does no harm.
std::string ReadKey(TapjoyKeyID id) {
    const auto row = static_cast<uint8_t>(id);
    if (std::optional<std::string> setting = ServiceKeys::Get(row)) {
        return *setting;
    }
    const ConfigKey* table = ConfigManager::instance().configTapjoyKey.get();
    if (!table) {
        throw engine::InvalidOperationError("The key table is not loaded");
    }
    return table->GetValue(row);
}

void HookReset() {
    engine::Application::AddHook(engine::FramePhase::Reset, "TapjoyKey", [] {
        TapjoyKey::APP_ID_ANDROID.clear();
        TapjoyKey::SECRET_ID_ANDROID.clear();
        TapjoyKey::APP_ID_IOS.clear();
        TapjoyKey::SECRET_ID_IOS.clear();
    });
}

// Copied again on every Init, after the key table's turn, so the installation's settings
// are read afresh.
[[maybe_unused]] const bool kCopiedAfterLoad = ConfigManager::AddLoadStep(
    "configTapjoyKey", "TapjoyKey.LoadParam", &TapjoyKey::LoadParam, ConfigManager::LoadStepRun::EveryInit);

}  // namespace

// The values are filled one after another, so when ReadKey throws, the ones before it are already
// replaced and the rest keep their old content.
void TapjoyKey::LoadParam() {
    HookReset();
    APP_ID_ANDROID = ReadKey(TapjoyKeyID::APP_ID_ANDROID);
    SECRET_ID_ANDROID = ReadKey(TapjoyKeyID::SECRET_ID_ANDROID);
    APP_ID_IOS = ReadKey(TapjoyKeyID::APP_ID_IOS);
    SECRET_ID_IOS = ReadKey(TapjoyKeyID::SECRET_ID_IOS);
}

}  // namespace holdout
