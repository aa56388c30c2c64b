// The hub's mission selection: the battle of the chosen mission, boss battles, the tutorial's
// battle, the delays before zombies show up, and the clock texts of the screens.

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

namespace {
// The cache is emptied when a lookup finds it holding more than this.
constexpr size_t kBattleCacheLimit = 10;
constexpr const char* kCurMisKey = "CurMis";
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;

// The integer part, cut toward zero; values beyond the 32-bit range stop at its ends.
int WholePart(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    const float whole = std::trunc(value);
    if (whole >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

// Below 10 a "0" goes first, also for negative values.
std::string TwoDigits(float value) { return (value < 10.0f ? "0" : "") + std::to_string(WholePart(value)); }

// The remainders keep the sign of the seconds.
float SecondsInMinute(float second) { return std::fmod(second, static_cast<float>(kSecondsPerMinute)); }
float FractionOfSecond(float second) { return std::fmod(second, 1.0f); }
}  // namespace

const BattleConfig* KvSystem::GetConfigByID(int battleInfoID) {
    if (dicBattleConfig.size() > kBattleCacheLimit) {
        dicBattleConfig.clear();
    }
    auto cached = dicBattleConfig.find(battleInfoID);
    if (cached == dicBattleConfig.end()) {
        ConfigManager& config = ConfigManager::instance();
        ConfigBattle* battles = config.Filled(config.configBattle);
        const BattleConfig* battle = battles ? battles->GetConfigByID(battleInfoID) : nullptr;
        cached = dicBattleConfig.emplace(battleInfoID, battle).first;
    }
    return cached->second;
}

MisssionInfo KvSystem::GetCurMissionSelect() { return MisssionInfo::ForBattle(curMissionSelect); }

bool KvSystem::IsBossMission(const MisssionInfo& mission) const {
    ConfigManager& config = ConfigManager::instance();
    ConfigBattle* battles = config.Filled(config.configBattle);
    const BattleConfig* battle = battles ? battles->GetConfigByID(mission.battleInfoID) : nullptr;
    return battle && (battle->type == "B" || battle->bossID != 0);
}

int KvSystem::CurMis() { return engine::PlayerPrefs::GetInt(kCurMisKey, 1); }

void KvSystem::SetCurMis(int value) { engine::PlayerPrefs::SetInt(kCurMisKey, value); }

// The first mission of the map, in the map's order, that is a plain battle of the easiest kind
// found (easy, then medium, then hard) makes the tutorial play the current mission.
int KvSystem::GetIDBattleTutorial() {
    ConfigManager& config = ConfigManager::instance();
    const ConfigIconOnMapUI* icons = config.Filled(config.configIconOnMapUI);
    for (const char* kind : {"E", "M", "H"}) {
        for (const auto& [key, mission] : userData.dicMission) {
            const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(mission.iconID) : nullptr;
            if (!icon || icon->type != kind) {
                continue;
            }
            const BattleConfig* battle = GetConfigByID(mission.battleInfoID);
            if (battle && battle->bossID == 0) {
                return CurMis();
            }
        }
    }
    return userData.dicMission.empty() ? 0 : userData.dicMission.begin()->first;
}

float KvSystem::TimePlayZombieAppear(AppearanceType type) const {
    float base = 0.0f;
    switch (type) {
        case AppearanceType::Normal:
            base = 1.0f;
            break;
        case AppearanceType::ClimbUp:
        case AppearanceType::Falldown:
        case AppearanceType::ClimbUpRightLeft:
        case AppearanceType::FalldownLeft:
            base = 4.0f;
            break;
        case AppearanceType::JumpLeft:
        case AppearanceType::JumpRight:
        case AppearanceType::CreepOutTop:
        case AppearanceType::CreepOutButtom:
        case AppearanceType::CreepOutLeft:
        case AppearanceType::CreepOutRight:
            base = 3.5f;
            break;
    }
    return base + engine::Random::Range(0.0f, 1.0f);
}

// ---- clock texts -------------------------------------------------------------------------

std::string KvSystem::ParseMinute(float second) { return TwoDigits(second / static_cast<float>(kSecondsPerMinute)); }

std::string KvSystem::ParseSecond(float second) { return TwoDigits(SecondsInMinute(second)); }

std::string KvSystem::ParseMilisecond(float second) {
    const float fraction = FractionOfSecond(second);
    if (fraction == 0.0f) {
        return "00";
    }
    return std::to_string(WholePart(fraction * static_cast<float>(kHundredthsPerSecond)));
}

// The seconds follow a ":0" when below 10, so they always take two places: 65.5 is "01:05:50".
std::string KvSystem::ParseToMSMS(float second) {
    const float seconds = SecondsInMinute(second);
    const float hundredths = FractionOfSecond(second) * static_cast<float>(kHundredthsPerSecond);
    return ParseMinute(second) + (seconds < 10.0f ? ":0" : ":") + std::to_string(WholePart(seconds)) + ":" +
           std::to_string(WholePart(hundredths));
}

}  // namespace holdout
