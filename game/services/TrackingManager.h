#pragma once
// Usage tracking: records scene loads and missions for reports. Nothing leaves the device.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace holdout {

struct UpgradeWeaponRecord;

enum class StopTrackingReason {
    BUY_OVER_TWO_100_PACKS = 0,
    BUY_100_AND_50_PACKS = 1,
    BUY_100_PACK_FIRST = 2,
    GAMEMONEY_OVER_25M = 3,
    PAYMONEY_OVER_50K = 4,
    FAIL_TO_DECRYPT_GAMEMONEY = 5,
    FAIL_TO_DECRYPT_PAYMONEY = 6,
};

enum class BattleResult { WON = 0, LOST = 1, CANCELLED = 2 };

class TrackingManager : public engine::Behaviour {
public:
    void StartSceneLoading();
    void EndSceneLoading();
    // The id the reports are made under.
    void SetUserId(const std::string& userId);
    // Asks that this player be no longer tracked.
    void StopTracking(StopTrackingReason reason);
    // A battle of the running battle scene begins, and how it ended.
    void StartMission();
    void EndMission(BattleResult result);
    // A magazine of ammunition bought at that level row.
    void AmmoPurchased(const UpgradeWeaponRecord& row);

    // What was recorded, oldest first.
    std::vector<std::string> records;

private:
    float loadStartedAt = 0.0f;
    bool stopped = false;
};

}  // namespace holdout
