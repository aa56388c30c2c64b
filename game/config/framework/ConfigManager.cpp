/*
 * Fills the registry's table slots in a fixed order and runs follow-up steps tied to them. Init
 * calls Load for each slot; Load creates the table when the slot is empty, and FinishLoad reads
 * the resource, stores a report and runs the steps registered under that slot's name. Steps come
 * in through AddLoadStep into a list shared by the whole program, so they have to be registered
 * before Init reaches their slot.
 */
#include "game/config/framework/ConfigManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/config/framework/ConfigLoader.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigBossOnMapByLevel.h"
#include "game/config/tables/ConfigCombo.h"
#include "game/config/tables/ConfigDailyBonus.h"
#include "game/config/tables/ConfigDefaultIcon.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/config/tables/ConfigEquipment.h"
#include "game/config/tables/ConfigGiftReward.h"
#include "game/config/tables/ConfigGiftRoute.h"
#include "game/config/tables/ConfigGiftRouteReward.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/config/tables/ConfigInfoZB.h"
#include "game/config/tables/ConfigKey.h"
#include "game/config/tables/ConfigLevelUp.h"
#include "game/config/tables/ConfigLoadingTip.h"
#include "game/config/tables/ConfigLocalizeStatic.h"
#include "game/config/tables/ConfigLuckyMissionGift.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigMoneyHeadShot.h"
#include "game/config/tables/ConfigOBRandomScene.h"
#include "game/config/tables/ConfigParam.h"
#include "game/config/tables/ConfigPayment.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigPromoPack.h"
#include "game/config/tables/ConfigPromoPackItem.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestMission.h"
#include "game/config/tables/ConfigQuestType.h"
#include "game/config/tables/ConfigRankIcon.h"
#include "game/config/tables/ConfigRateCompetency.h"
#include "game/config/tables/ConfigRateGroupZombie.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/ConfigSwitchDirection.h"
#include "game/config/tables/ConfigTimingGiftFreeTime.h"
#include "game/config/tables/ConfigTimingGiftItem.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/config/tables/ConfigUpgradeArmor.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigUpgradeWeaponLoopInfi.h"
#include "game/config/tables/ConfigWaveBattle.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/config/tables/ConfigZombieType.h"

namespace holdout {

namespace {

// Ties a plain function to a slot by name. A slotName that Init does not pass to Load makes a step
// that never runs; name serves the error log.
struct LoadStep {
    std::string slotName;
    std::string name;
    void (*step)();
    ConfigManager::LoadStepRun run;
};

// Facts of the program, not of one run: they outlive engine resets.
std::vector<LoadStep>& LoadSteps() {
    // Built at the first call, so AddLoadStep can be used by static initialisers in other source
    // files, whatever order they run in.
    static std::vector<LoadStep> steps;
    return steps;
}

// Each step is guarded on its own, so an exception in one does not keep later steps or tables from
// running. The failure goes to the log alone; the table's LoadReport does not show it.
void RunGuarded(const LoadStep& step) {
    try {
        step.step();
    } catch (const std::exception& error) {
        engine::Log::Error(step.name + " Error = " + error.what());
    }
}

}  // namespace

// Defined here, where the table headers are included, because destroying tables through unique_ptr
// needs their complete types.
ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

// Records the step without running it. Duplicates are not filtered, so a step added twice runs
// twice. The constant result lets a call serve as the initialiser of a static variable.
bool ConfigManager::AddLoadStep(std::string_view slotName, std::string name, void (*step)(), LoadStepRun run) {
    LoadSteps().push_back(LoadStep{std::string(slotName), std::move(name), step, run});
    return true;
}

// Does the typed work and leaves the rest to FinishLoad. The slot is set before the resource is
// read, so the steps find the table in place, and a table whose load failed still occupies its
// slot and is not tried again.
template <class Table>
void ConfigManager::Load(std::unique_ptr<Table>& slot, std::string_view slotName, std::string_view path) {
    IConfigDataTable* filled = nullptr;
    if (!slot) {
        slot = std::make_unique<Table>();
        filled = slot.get();
    }
    FinishLoad(filled, slotName, path);
}

// A null filled means the slot was already occupied: nothing is read or reported, but the steps
// are still looked through.
void ConfigManager::FinishLoad(IConfigDataTable* filled, std::string_view slotName, std::string_view path) {
    if (filled) {
        std::optional<std::string> error = ConfigLoader::LoadInto(*filled, {path});
        // Failed loads are reported too. The report holds a bare pointer, so the table must stay
        // in its slot as long as the report is used.
        reports.push_back(LoadReport{std::string(slotName), filled, std::move(error)});
    }
    // Steps run in the order they were added. A step must not call AddLoadStep, since growing the
    // vector would invalidate this loop.
    for (const LoadStep& step : LoadSteps()) {
        // A new table gets its steps even when its load failed; on a second Init filled is null
        // and just the EveryInit steps pass.
        if (step.slotName == slotName && (filled || step.run == LoadStepRun::EveryInit)) {
            RunGuarded(step);
        }
    }
}

// The order matters: a table's steps run before the next Load, so during the first Init they can
// use the slots filled above their own, while those below are still empty. Starting from empty
// slots this gives 41 + 6 = 47 reports, and a second call adds none.
void ConfigManager::Init() {
    engine::Log::Info("Init Config");
    Load(configMission, "configMission", "Config/Map/ConfigMission");
    Load(configSceneRotate, "configSceneRotate", "Config/Map/ConfigSceneRotate");
    Load(configEnvironmentPosition, "configEnvironmentPosition", "Config/Map/ConfigEnvironmentPosition");
    Load(configGiftReward, "configGiftReward", "Config/Map/ConfigGiftReward");
    Load(configCombo, "configCombo", "Config/ConfigCombo");
    Load(configMoneyHeadShot, "configMoneyHeadShot", "Config/ConfigMoneyHeadShot");
    Load(configLoadingTip, "configLoadingTip", "Config/ConfigLoadingTip");
    Load(configUpgradeArmor, "configUpgradeArmor", "Config/AllItem/ConfigUpgradeArmor");
    Load(configPlayerArmor, "configPlayerArmor", "Config/AllItem/ConfigPlayerArmor");
    Load(configLuckyMissionGift, "configLuckyMissionGift", "Config/Map/ConfigLuckyMissionGift");
    Load(configZombie, "configZombie", "Config/Zombie/ConfigZombie");
    Load(configEquipment, "configEquipment", "Config/ConfigEquipment");
    Load(configSkillSpAb, "configSkillSpAb", "Config/ConfigSkillSpAb");
    Load(configSkillSpAbEff, "configSkillSpAbEff", "Config/ConfigSkillSpAbEff");
    Load(configTapjoyKey, "configTapjoyKey", "Config/TapjoyKey");
    Load(configAchievement, "configAchievement", "Config/ConfigAchievement");
    Load(configQuest, "configQuest", "Config/Quest/ConfigQuest");
    Load(configQuestType, "configQuestType", "Config/Quest/ConfigQuestType");
    Load(configQuestMission, "configQuestMission", "Config/Quest/ConfigQuestMission");
    // Load steps and CheckConfig match on the slot name, not the resource path, and here the two
    // differ: configItem is filled from ConfigWeapon.
    Load(configItem, "configItem", "Config/AllItem/ConfigWeapon");
    Load(configIconOnMapUI, "configIconOnMapUI", "Config/Map/ConfigIconOnMapUI");
    Load(configBossOnMapByLevel, "configBossOnMapByLevel", "Config/Map/ConfigBossOnMapByLevel");
    Load(configPosition, "configPosition", "Config/Map/ConfigPosition");
    Load(configBattle, "configBattle", "Config/Map/ConfigBattle");
    Load(configDefaultIcon, "configDefaultIcon", "Config/Map/ConfigDefaultIcon");
    Load(configLevelUp, "configLevelUp", "Config/ConfigLevelUp");
    Load(configUpgradeWeaponLoopInfi, "configUpgradeWeaponLoopInfi", "Config/AllItem/ConfigUpgradeWeaponLoopInfi");
    Load(configUpgradeItem, "configUpgradeItem", "Config/AllItem/ConfigUpgradeWeapon");
    Load(configResourceString, "configResourceString", "Config/ConfigResourceString");
    Load(configLocalizeStatic, "configLocalizeStatic", "Config/LocalizeStaticText/ConfigLocalizeStatic");
    Load(configEff, "configEff", "Config/Effect/ConfigEff");
    Load(configTutorial, "configTutorial", "Config/Tutorial/ConfigTutorial");
    Load(configDailyBonus, "configDailyBonus", "Config/DailyBonus/ConfigDailyBonus");
    Load(configInfoZB, "configInfoZB", "Config/ConfigInfoZB");
    Load(configSwitchDirection, "configSwitchDirection", "Config/Map/ConfigSwitchDirection");
    Load(configRankIcon, "configRankIcon", "Config/Rank/ConfigRankIcon");
    Load(configWeaponAnim, "configWeaponAnim", "Config/AllItem/ConfigWeaponAnimation");
    Load(configTGItem, "configTGItem", "Config/TimingGift/TimingGiftItems");
    Load(configTGFreeTime, "configTGFreeTime", "Config/TimingGift/TimingGiftFreeTime");
    Load(configPromoPack, "configPromoPack", "Config/PromoPack/ConfigPromoPacks");
    Load(configPromoPackItem, "configPromoPackItem", "Config/PromoPack/ConfigPromoPacksItems");

    // Read by the shop, the zombies and the gift routes; loaded after the forty-one above so
    // that those keep the game's own load order.
    Load(configPayment, "configPayment", "Config/Shop/ConfigPayment");
    // In each call the string has to agree with the member beside it: the string alone decides
    // which steps run, and the compiler does not compare the two.
    Load(configVelocity, "configVelocity", "Config/Zombie/ConfigVelocity");
    Load(configZombieBuff, "configZombieBuff", "Config/Zombie/ConfigZombieBuff");
    Load(configZombieBoss1, "configZombieBoss1", "Config/Zombie/ConfigZombieBoss1");
    Load(configGiftRoute, "configGiftRoute", "Config/Map/ConfigGiftRoute");
    Load(configGiftRouteReward, "configGiftRouteReward", "Config/Map/ConfigGiftRouteReward");
}

}  // namespace holdout
