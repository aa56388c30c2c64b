// The shipped rows of the weapon, ability, armour, effect, tutorial and equipment tables keep
// the rules that the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../engine/EngineFixture.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAssetNames.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigEquipment.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/config/tables/ConfigUpgradeArmor.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigUpgradeWeaponLoopInfi.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/config/tables/EquipmentType.h"
#include "game/config/tables/GunType.h"
#include "game/config/tables/SkillType.h"
#include "game/config/tables/EffectID.h"

using namespace holdout;

namespace {

// The highest level that has a row of its own in the weapon table. Levels above it must still be
// answered, which the tests try up to 30.
constexpr int kTopListedLevel = 10;

class ShippedContentTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConfigManager::instance().Init();
    }

    static ConfigManager& registry() { return ConfigManager::instance(); }
};

TEST_F(ShippedContentTest, EveryWeaponKindButUnknownHasAWeaponWithLevelsPastItsLastRow) {
    std::set<GunType> kinds;
    ConfigUpgradeWeapon& upgrades = *registry().configUpgradeItem;
    for (const std::unique_ptr<ItemConfig>& weapon : registry().configItem->GetAllConfig()) {
        SCOPED_TRACE("weapon " + std::to_string(weapon->idItem));
        EXPECT_NE(registry().configWeaponAnim->GetConfigGunByID(weapon->idItem), nullptr);
        EXPECT_NE(registry().configUpgradeWeaponLoopInfi->GetConfigByID(static_cast<uint8_t>(weapon->idItem)), nullptr);
        EXPECT_EQ(upgrades.GetMaxLevelByIdConfig(weapon->idItem), kTopListedLevel);
        // This row is compared with every later level, so a row that has been handed out must stay
        // valid while others are looked up.
        const UpgradeWeaponRecord* bought = upgrades.GetConfigByIdLevel(weapon->idItem, 0);
        ASSERT_NE(bought, nullptr) << "a weapon enters the inventory at level 0";
        kinds.insert(bought->GetGunType());
        int previousDamage = 0;
        // Runs through levels 0 to 30, of which 11 to 30 lie past the listed rows. Each must still
        // give a row, of the same gun type and with more damage than the level below. Starting
        // from 0 also makes the first damage positive.
        for (int level = 0; level <= 3 * kTopListedLevel; ++level) {
            const UpgradeWeaponRecord* row = upgrades.GetConfigByIdLevel(weapon->idItem, level);
            ASSERT_NE(row, nullptr) << "level " << level;
            EXPECT_EQ(row->gunType, bought->gunType);
            EXPECT_GT(row->damage, previousDamage) << "level " << level;
            EXPECT_GE(row->lockUpByRank, weapon->levelUnlock);
            // Level 0 comes with the weapon and is excused from the price rule. The others need a
            // price above zero and below INT_MAX, so one that has grown to the top of the range
            // fails.
            EXPECT_TRUE(level == 0 || (row->price > 0 && row->price < INT_MAX)) << "level " << level;
            EXPECT_TRUE(row->HasOverheat());
            previousDamage = row->damage;
        }
    }
    // Walks the enum by number, so it relies on the kinds lying without gaps between Normal and
    // ShockWave.
    for (int kind = static_cast<int>(GunType::Normal); kind <= static_cast<int>(GunType::ShockWave); ++kind) {
        EXPECT_EQ(kinds.count(static_cast<GunType>(kind)), 1u) << "kind " << kind;
    }
}

TEST_F(ShippedContentTest, EveryBalanceRowCanBeDividedByAndReadsItsOverheatStages) {
    for (const std::unique_ptr<UpgradeWeaponRecord>& row : registry().configUpgradeItem->records()) {
        SCOPED_TRACE("weapon " + std::to_string(row->idItem) + " level " + std::to_string(row->level));
        EXPECT_TRUE(row->HasOverheat());
        // A row may leave alphaDownRadius at zero only when alphaUpRadius is zero too.
        EXPECT_TRUE(row->alphaUpRadius == 0 || row->alphaDownRadius > 0);
        EXPECT_GT(row->fireRate, 0);
        EXPECT_GT(row->clipSize, 0);
        EXPECT_GE(row->bulletCount, 1);
        EXPECT_EQ(row->priceType, 2) << "upgrades are paid in cash, so playing pays for them";
        EXPECT_GT(row->ammoPrice, 0);
        const std::vector<OverheatStage> stages = row->OverheatStages();
        ASSERT_FALSE(stages.empty());
        // The last stage has to reach 100 percent, or a hotter weapon would fall past the end of
        // the list. Limits rise strictly and damage never does: limits 40, 70, 100 with damage
        // 100, 90, 90 would pass, and two stages at 70 would fail.
        EXPECT_EQ(stages.back().heatLimitPercent, 100);
        for (size_t i = 1; i < stages.size(); ++i) {
            EXPECT_GT(stages[i].heatLimitPercent, stages[i - 1].heatLimitPercent);
            EXPECT_LE(stages[i].damagePercent, stages[i - 1].damagePercent);
        }
        // Exactly five semicolons, which split the text into six parts. One too few or too many
        // would shift or drop a value.
        EXPECT_EQ(std::count(row->progressShow.begin(), row->progressShow.end(), ';'), 5);
    }
}

TEST_F(ShippedContentTest, ShopRowsPayInEitherCurrencyAndTheStartingKitFillsBothSlots) {
    std::set<int> ids;
    std::set<std::string> pictures;
    std::set<int> currencies;
    for (const std::unique_ptr<ItemConfig>& weapon : registry().configItem->GetAllConfig()) {
        SCOPED_TRACE("weapon " + std::to_string(weapon->idItem));
        // The insert reports false for a value that is already there, so ids and picture names are
        // each proved unique.
        EXPECT_TRUE(ids.insert(weapon->idItem).second);
        EXPECT_TRUE(pictures.insert(weapon->picName).second);
        EXPECT_TRUE(weapon->priceType == 1 || weapon->priceType == 2);
        EXPECT_EQ(weapon->priceTypeUnlock, weapon->priceType) << "a sale price is in the currency it replaces";
        EXPECT_GT(weapon->priceSale, 0);
        // Together with the line above this gives 0 < priceSale < priceUnlock, so a sale is never
        // free and always cheaper.
        EXPECT_GT(weapon->priceUnlock, weapon->priceSale);
        EXPECT_GT(weapon->maxCLIP, 0);
        currencies.insert(weapon->priceType);
    }
    // Each weapon's currency is 1 or 2 by the check above, so two distinct values mean that both
    // are in use.
    EXPECT_EQ(currencies.size(), 2u);
    const std::vector<const ItemConfig*> kit = registry().configItem->GetAllConfigDefault();
    // Asserted because the lines below index both entries. Their order counts too: the piece
    // marked 2 comes first and the one marked 3 second.
    ASSERT_EQ(kit.size(), 2u);
    EXPECT_EQ(kit[0]->idItem, 1) << "the tutorial's only weapon";
    EXPECT_EQ(kit[0]->isDefault, 2);
    EXPECT_EQ(kit[1]->isDefault, 3);
    EXPECT_NE(registry().configUpgradeItem->GetConfigByIdLevel(1, 1), nullptr);
}

TEST_F(ShippedContentTest, EveryEffectIdAndEveryWeaponSoundHasARow) {
    const ConfigEff& effects = *registry().configEff;
    for (const EffectID id : kAllEffectIDs) {
        // The lookup goes by the numeric id and gives an empty path for an id without a row.
        EXPECT_NE(effects.GetPathByName(static_cast<int32_t>(id)), "") << "effect " << static_cast<int>(id);
    }
    std::set<int> rowIds;
    for (const std::unique_ptr<EffConfig>& row : effects.records()) {
        EXPECT_TRUE(rowIds.insert(row->id).second) << "id " << row->id << " twice";
        EXPECT_TRUE(row->type == "eff" || row->type == "hit" || row->type == "sound" || row->type == "music") << row->id;
        // Compares two truths, so it binds both ways: an effect of type eff needs a positive num,
        // and a row of another type must not have one.
        EXPECT_EQ(row->type == "eff", row->num > 0) << "only pooled effects are made ahead, " << row->id;
    }
    for (const GunConfigRecord* model : registry().configWeaponAnim->GetListRecord()) {
        SCOPED_TRACE("weapon " + std::to_string(model->id));
        for (const int sound : {model->soundShootStart, model->soundShoot, model->soundShootEnd, model->soundReload}) {
            // A sound of -1 means that the weapon has none, and the lookup is skipped. Shooting
            // and reloading may not use this way out, as the checks below demand.
            EXPECT_TRUE(sound == -1 || effects.GetPathByName(sound) != "") << "sound " << sound;
        }
        EXPECT_NE(model->soundShoot, -1);
        EXPECT_NE(model->soundReload, -1);
        // A weapon without a firing loop plays its start sound with every shot.
        EXPECT_TRUE(model->handShootIdle != "None" || (model->soundShootStart == -1 && model->soundShootEnd == -1));
    }
}

TEST_F(ShippedContentTest, SurfaceHitsUseTheResidentBurstsOrThePool) {
    const std::vector<std::string> residentEndings = {"BulletHitWall_02", "BulletHitWall_01", "BulletHitWall",
                                                      "BulletHitWall_Far", "Eff_BulletHitWall_Metal_Far",
                                                      "BulletHitGround_02", "BulletHitGround_01", "EF_BeShoot_0001"};
    for (const std::unique_ptr<EffConfig>& row : registry().configEff->records()) {
        if (row->type != "hit") {
            continue;
        }
        const bool resident = std::any_of(residentEndings.begin(), residentEndings.end(), [&](const std::string& end) {
            // The length is checked first because the subtraction is unsigned and would wrap for a
            // path shorter than the ending.
            return row->path.size() >= end.size() && row->path.compare(row->path.size() - end.size(), end.size(), end) == 0;
        });
        EXPECT_TRUE(resident) << row->id << " " << row->path;
    }
}

TEST_F(ShippedContentTest, AbilityTotalsAreEachAbilitysStrengthWithoutWrapping) {
    const ConfigSkillSpAb& skills = *registry().configSkillSpAb;
    for (int branch = static_cast<int>(Skill_Type::Fire); branch <= static_cast<int>(Skill_Type::FireSpecal); ++branch) {
        SCOPED_TRACE("branch " + std::to_string(branch));
        // Summed in 64 bits, so that a total which wrapped inside SumBranch would differ from this
        // one instead of wrapping in the same way.
        int64_t damage = 0;
        int area = 0, chain = 0, alive = 0, perSecond = 0, special = 0;
        for (const std::unique_ptr<SkillSpAbConfig>& row : skills.records()) {
            // Only rows of tree 1 count towards a branch. A row of another tree with the same
            // branch number must not add to the total.
            if (row->tree == 1 && row->branch == branch) {
                damage += row->totalDam;
                area += row->areaOfEffect;
                chain += row->numChain;
                alive += row->timeAlive;
                perSecond += row->damPerSecond;
                special += row->specialEff;
            }
        }
        const SkillSpAbConfig total = skills.SumBranch(branch);
        EXPECT_GT(total.totalDam, 0) << "an ability without damage cannot be used";
        EXPECT_EQ(total.totalDam, damage);
        EXPECT_EQ(total.areaOfEffect, area);
        EXPECT_EQ(total.numChain, chain);
        EXPECT_EQ(total.timeAlive, alive);
        EXPECT_EQ(total.damPerSecond, perSecond);
        EXPECT_EQ(total.specialEff, special);
        EXPECT_GT(total.areaOfEffect, 0);
    }
    const SkillSpAbConfig lightning = skills.SumBranch(static_cast<int>(Skill_Type::Lightning));
    EXPECT_GT(lightning.numChain, 1);
    EXPECT_GT(lightning.specialEff, 0) << "struck zombies move at this percent of their speed";
    EXPECT_LT(lightning.specialEff, 100);
    // Branch 0 lies outside the loop above, since it is the player's own and not an ability's.
    EXPECT_EQ(skills.SumBranch(0).HP, 200) << "the player's hit points";
    EXPECT_EQ(skills.GetSpAbDefaultData(), "1_1_1:1;1_2_1:1;1_3_1:1;");

    const ConfigSkillSpAbEff& stages = *registry().configSkillSpAbEff;
    for (int kind = static_cast<int>(Skill_Type::Fire); kind <= static_cast<int>(Skill_Type::FireSpecal); ++kind) {
        EXPECT_NE(stages.GetSkillSpAbEff(kind, 4), "") << "kind " << kind << " lays an effect on the zombies";
        // Both sides are truths, so the rule is exact: Ice must have no effect at stage 3, and
        // each other kind must have one.
        EXPECT_EQ(stages.GetSkillSpAbEff(kind, 3).empty(), kind == static_cast<int>(Skill_Type::Ice))
            << "area kinds burst where they strike, kind " << kind;
    }
    EXPECT_NE(stages.GetSkillSpAbEff(static_cast<int>(Skill_Type::Fire), 2), "") << "the fire projectile";
    EXPECT_NE(stages.GetSkillSpAbEff(static_cast<int>(Skill_Type::Lightning), 5), "") << "the chain segment";
}

TEST_F(ShippedContentTest, ArmourLevelsHaveAPositiveTotalAndAPriceAtEveryLevel) {
    ConfigUpgradeArmor& upgrades = *registry().configUpgradeArmor;
    // The listed rows end long before level 200, so the loop row has to exist for the levels
    // beyond them.
    ASSERT_NE(upgrades.loopRow(), nullptr);
    for (int level = 1; level <= upgrades.count(); ++level) {
        EXPECT_NE(upgrades.GetConfig(level), nullptr) << "listed levels run from 1 without gaps, " << level;
    }
    const ConfigPlayerArmorRecord* first = registry().configPlayerArmor->GetAllConfigRecord().front().get();
    int previousTotal = 0;
    for (int level = 1; level <= 200; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const ConfigUpgradeArmorRecord* row = upgrades.GetConfig(level);
        ASSERT_NE(row, nullptr);
        // Armour rows use 0 and 1 here where weapon rows use 1 and 2, so a price type has to be
        // read by the rule of its own table.
        EXPECT_TRUE(row->priceType == 0 || row->priceType == 1);
        EXPECT_GT(row->price, 0);
        EXPECT_LT(row->price, INT_MAX);
        EXPECT_GT(row->percentReduce, 0);
        EXPECT_LE(row->percentReduce, 100);
        const int total = first->GetTotalArmor(level);
        // The total may stay equal from one level to the next but may not drop, which is looser
        // than the rule for weapon damage. A total that overflowed would show up as a fall.
        EXPECT_GE(total, previousTotal);
        EXPECT_GT(total, 0);
        previousTotal = total;
    }
}

TEST_F(ShippedContentTest, TutorialStepsRunFromOneAndKeepTheControlsTheScreensExpect) {
    ConfigTutorial& tutorial = *registry().configTutorial;
    std::set<int> controls;
    int marks = 0;
    int step = 0;
    for (const std::unique_ptr<TutorialConfig>& row : tutorial.GetAllConfig()) {
        // The counter goes up inside the check, so after the loop it holds the number of the last
        // step, which the checks on the two ends below rely on.
        EXPECT_EQ(row->step, ++step) << "steps in file order from 1";
        EXPECT_TRUE(controls.insert(row->idControl).second) << "control " << int{row->idControl} << " twice";
        marks += row->des.find("EndPhaseONE") != std::string::npos;
        const bool talk = row->des.find("NPC talk") != std::string::npos;
        // A step needs some way to finish: an NPC's talk, a positive use count, or the show-next
        // mark. With none of them the player would be stuck on it.
        EXPECT_TRUE(talk || row->useCount > 0 || row->isShowNext == 1) << "step " << step << " can end";
    }
    EXPECT_EQ(marks, 1);
    // The two ends are counted differently: the tutorial's end is one past the last step, while
    // the end of the first phase is the last step itself.
    EXPECT_EQ(tutorial.GetEndTuto(), step + 1);
    EXPECT_EQ(tutorial.GetEndTutoPhaseONE(), step) << "the first phase is the whole tutorial";

    const TutorialConfig* fire = tutorial.GetConfigByStep(5);
    EXPECT_EQ(fire->isPause, 1) << "the weapon fires in slow motion only at step 5";
    EXPECT_GT(fire->useCount, 0);
    // Steps and controls are numbered apart: step 28 is control 25 and step 29 is control 33.
    // Inserting a row earlier in the table would move the steps and break these pairs.
    for (const auto& [talkStep, control] : {std::pair{28, 25}, std::pair{29, 33}}) {
        const TutorialConfig* talk = tutorial.GetConfigByStep(static_cast<uint8_t>(talkStep));
        EXPECT_EQ(talk->idControl, control);
        EXPECT_EQ(talk->isWaitSignalNPC, 1);
        EXPECT_NE(talk->des.find("NPC talk"), std::string::npos);
    }
    for (const int control : {12, 13, 21, 24}) {
        EXPECT_NE(tutorial.GetConfigByIdControl(static_cast<uint8_t>(control)), nullptr) << "control " << control;
    }
}

TEST_F(ShippedContentTest, HatsAndShieldsIncludeTheWoodenShieldsThatSplinter) {
    const ConfigEquipment& equipment = *registry().configEquipment;
    // Fixed ids that have to stay shields. Giving one of them to another piece in the table would
    // fail here and not in play.
    for (const uint16_t id : {401, 1020, 1140, 1260, 1141}) {
        const EquipmentItem* shield = equipment.GetEquipmentItem(id);
        ASSERT_NE(shield, nullptr) << id;
        EXPECT_EQ(static_cast<EquipmentType>(shield->EquipmentType), EquipmentType::Shield);
    }
    int hats = 0;
    for (const std::unique_ptr<EquipmentItem>& piece : equipment.records()) {
        const auto type = static_cast<EquipmentType>(piece->EquipmentType);
        EXPECT_TRUE(type == EquipmentType::Hat || type == EquipmentType::Shield) << piece->EquipmentId;
        EXPECT_GT(piece->Hp, 0) << piece->EquipmentId;
        hats += type == EquipmentType::Hat;
    }
    // The ids above already prove that there are shields, so only the hats still need a count.
    EXPECT_GT(hats, 0);
}

// Prints the list for the art and sound tools; every name is a plain resource path.
TEST_F(ShippedContentTest, PrintsEveryAssetNameTheRowsGive) {
    const std::vector<ConfigAssetNames::Entry> names = ConfigAssetNames::List(registry());
    std::set<std::string> kinds;
    for (const ConfigAssetNames::Entry& entry : names) {
        // One line for each entry, kind and name split by a tab. Names hold only letters, digits,
        // underscores, hyphens and slashes, so neither a tab nor a space can break the format.
        std::cout << entry.kind << '\t' << entry.name << '\n';
        kinds.insert(entry.kind);
        EXPECT_TRUE(std::all_of(entry.name.begin(), entry.name.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/'; }))
            << entry.name;
        EXPECT_EQ(entry.name.find("//"), std::string::npos) << entry.name;
    }
    for (const char* kind : {"weapon model", "weapon clip", "weapon picture", "muzzle flash", "sound", "music",
                             "pooled effect", "resident effect", "ability effect", "hat model", "shield model",
                             "armour picture", "tutorial picture"}) {
        // A kind without a single entry means that one of the sources of names has dropped out,
        // which the checks on single names could not notice.
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    }
    // None in a row marks something that is not there. It must not be joined to a folder and
    // listed as if it were a model to make.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const auto& e) { return e.name == "Guns/None"; }), 0);
}

}  // namespace
