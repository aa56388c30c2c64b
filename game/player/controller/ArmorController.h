#pragma once
// The worn armour during a battle: it takes its percentage of each hit while it has points,
// wearing down by what it takes, and writes the wear straight into the player's record so a
// damaged armour stays damaged until repaired.

#include <cstdint>

#include "engine/core/GameObject.h"

namespace holdout {

struct ConfigPlayerArmorRecord;
struct ConfigUpgradeArmorRecord;

class ArmorController : public engine::Behaviour {
public:
    // Loads the worn armour's numbers from the record and the armour tables. An armour the
    // record has no entry for is not worn this battle, with a warning naming it.
    void Init();
    // Applies one hit and returns what the armour absorbed: 0 without armour, and 0 for the
    // hit that uses the last points up.
    int32_t ReduceDame(int32_t dame);

    void Start() override { Init(); }

    int32_t IDArmor = 0;
    int32_t LevelArmor = 0;
    const ConfigPlayerArmorRecord* configPlayerArmorRecord = nullptr;
    int32_t baseArmor = 0;
    const ConfigUpgradeArmorRecord* upgradeArmorInfo = nullptr;
    int32_t totalArmor = 0;
    int32_t currentArmor = 0;

private:
    void WearNothing();
    void WriteDurability() const;
};

}  // namespace holdout
