#pragma once
// The one owner of every configuration table. Each table has a slot that stays empty until
// Init fills it; users of a table reach it through Filled, which calls Init when the slot is
// empty, and Init fills only empty slots, so it is safe to call any number of times. Tables
// are never reloaded, replaced or freed during a run.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/framework/Singleton.h"

namespace holdout {

class IConfigDataTable;
class ConfigAchievement;
class ConfigBattle;
class ConfigBossOnMapByLevel;
class ConfigCombo;
class ConfigDailyBonus;
class ConfigDefaultIcon;
class ConfigEff;
class ConfigEnvironmentPosition;
class ConfigEquipment;
class ConfigGiftReward;
class ConfigGiftRoute;
class ConfigGiftRouteReward;
class ConfigIconOnMapUI;
class ConfigInfoZB;
class ConfigKey;
class ConfigLevelUp;
class ConfigLoadingTip;
class ConfigLocalizeStatic;
class ConfigLuckyMissionGift;
class ConfigMission;
class ConfigMoneyHeadShot;
class ConfigOBRandomScene;
class ConfigParam;
class ConfigPayment;
class ConfigPlayerArmor;
class ConfigPosition;
class ConfigPromoPack;
class ConfigPromoPackItem;
class ConfigQuest;
class ConfigQuestMission;
class ConfigQuestType;
class ConfigRankIcon;
class ConfigRateCompetency;
class ConfigRateGroupZombie;
class ConfigResourceString;
class ConfigSceneRotate;
class ConfigSkillSpAb;
class ConfigSkillSpAbEff;
class ConfigSwitchDirection;
class ConfigTimingGiftFreeTime;
class ConfigTimingGiftItem;
class ConfigTutorial;
class ConfigUpgradeArmor;
class ConfigUpgradeWeapon;
class ConfigUpgradeWeaponLoopInfi;
class ConfigWaveBattle;
class ConfigWeapon;
class ConfigWeaponAnim;
class ConfigZombie;
class ConfigZombieType;

class ConfigManager : public Singleton<ConfigManager> {
public:
    ~ConfigManager();

    // Logs "Init Config" and fills the empty slots in a fixed order: the battle table reads
    // the position tables while it loads, and the load steps run right after their tables.
    // A table that fails to load logs its error and stays in its slot unindexed.
    void Init();
    // Tables live until the process ends.
    void UnLoad() {}

    // The table in `slot` (one of the slots below), after Init when the slot was empty. Null
    // only for the slots Init never fills.
    template <class Table>
    Table* Filled(std::unique_ptr<Table>& slot) {
        if (!slot) {
            Init();
        }
        return slot.get();
    }

    // A step that copies values out of a table, run right after Init's turn at that table's
    // slot: on every Init, or only on the Init that filled the slot. A step that throws is
    // logged as "<name> Error = <what>" and the loading goes on. The owners of the copied
    // values register their steps from their own sources at startup; the result is true.
    enum class LoadStepRun { EveryInit, WhenFilled };
    static bool AddLoadStep(std::string_view slotName, std::string name, void (*step)(), LoadStepRun run);

    // What Init did for each slot it filled, in load order.
    struct LoadReport {
        std::string slot;
        const IConfigDataTable* table = nullptr;
        std::optional<std::string> error;
    };
    const std::vector<LoadReport>& loadReports() const { return reports; }

    // Filled by Init, in its order.
    std::unique_ptr<ConfigMission> configMission;
    std::unique_ptr<ConfigSceneRotate> configSceneRotate;
    std::unique_ptr<ConfigEnvironmentPosition> configEnvironmentPosition;
    std::unique_ptr<ConfigGiftReward> configGiftReward;
    std::unique_ptr<ConfigCombo> configCombo;
    std::unique_ptr<ConfigMoneyHeadShot> configMoneyHeadShot;
    std::unique_ptr<ConfigLoadingTip> configLoadingTip;
    std::unique_ptr<ConfigUpgradeArmor> configUpgradeArmor;
    std::unique_ptr<ConfigPlayerArmor> configPlayerArmor;
    std::unique_ptr<ConfigLuckyMissionGift> configLuckyMissionGift;
    std::unique_ptr<ConfigZombie> configZombie;
    std::unique_ptr<ConfigEquipment> configEquipment;
    std::unique_ptr<ConfigSkillSpAb> configSkillSpAb;
    std::unique_ptr<ConfigSkillSpAbEff> configSkillSpAbEff;
    std::unique_ptr<ConfigKey> configTapjoyKey;
    std::unique_ptr<ConfigAchievement> configAchievement;
    std::unique_ptr<ConfigQuest> configQuest;
    std::unique_ptr<ConfigQuestType> configQuestType;
    std::unique_ptr<ConfigQuestMission> configQuestMission;
    std::unique_ptr<ConfigWeapon> configItem;
    std::unique_ptr<ConfigIconOnMapUI> configIconOnMapUI;
    std::unique_ptr<ConfigBossOnMapByLevel> configBossOnMapByLevel;
    std::unique_ptr<ConfigPosition> configPosition;
    std::unique_ptr<ConfigBattle> configBattle;
    std::unique_ptr<ConfigDefaultIcon> configDefaultIcon;
    std::unique_ptr<ConfigLevelUp> configLevelUp;
    std::unique_ptr<ConfigUpgradeWeaponLoopInfi> configUpgradeWeaponLoopInfi;
    std::unique_ptr<ConfigUpgradeWeapon> configUpgradeItem;
    std::unique_ptr<ConfigResourceString> configResourceString;
    std::unique_ptr<ConfigLocalizeStatic> configLocalizeStatic;
    std::unique_ptr<ConfigEff> configEff;
    std::unique_ptr<ConfigTutorial> configTutorial;
    std::unique_ptr<ConfigDailyBonus> configDailyBonus;
    std::unique_ptr<ConfigInfoZB> configInfoZB;
    std::unique_ptr<ConfigSwitchDirection> configSwitchDirection;
    std::unique_ptr<ConfigRankIcon> configRankIcon;
    std::unique_ptr<ConfigWeaponAnim> configWeaponAnim;
    std::unique_ptr<ConfigTimingGiftItem> configTGItem;
    std::unique_ptr<ConfigTimingGiftFreeTime> configTGFreeTime;
    std::unique_ptr<ConfigPromoPack> configPromoPack;
    std::unique_ptr<ConfigPromoPackItem> configPromoPackItem;
    // Read by the shop, the zombie speeds, the zombie buff and the first boss; filled after the others.
    std::unique_ptr<ConfigPayment> configPayment;
    std::unique_ptr<ConfigParam> configVelocity;
    std::unique_ptr<ConfigParam> configZombieBuff;
    std::unique_ptr<ConfigParam> configZombieBoss1;
    // Read by the gift route manager when a battle scene starts.
    std::unique_ptr<ConfigGiftRoute> configGiftRoute;
    std::unique_ptr<ConfigGiftRouteReward> configGiftRouteReward;

    // Declared for their users but never filled: nothing ships their rows.
    std::unique_ptr<ConfigZombieType> configZombieType;
    std::unique_ptr<ConfigWaveBattle> configWave;
    std::unique_ptr<ConfigRateGroupZombie> configRateGroupZombie;
    std::unique_ptr<ConfigRateCompetency> configRateCompetency;
    std::unique_ptr<ConfigOBRandomScene> configOBRandomScene;

private:
    friend class Singleton<ConfigManager>;
    ConfigManager();

    // Loads an empty slot from one resource, then runs the slot's load steps.
    template <class Table>
    void Load(std::unique_ptr<Table>& slot, std::string_view slotName, std::string_view path);
    // The part of Load that is the same for every table; `filled` is null when the slot
    // already held its table.
    void FinishLoad(IConfigDataTable* filled, std::string_view slotName, std::string_view path);

    std::vector<LoadReport> reports;
};

}  // namespace holdout
