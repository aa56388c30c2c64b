/*
 * Gathers asset names from whichever config tables the registry holds into one list of kind and
 * name pairs without repeats. List passes a single Collector through three helpers in a fixed
 * order: weapons, then effects, then equipment and screens. Each helper skips a table whose
 * pointer is null and hands its names to the Collector, which drops empty names and pairs it has
 * already met. Since the Collector is shared, a pair that turns up again later keeps its first
 * place in the result.
 */
#include "game/config/tables/ConfigAssetNames.h"

#include <memory>
#include <set>
#include <utility>

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigEquipment.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/config/tables/EquipmentType.h"
#include "game/core/framework/KvDefine.h"

namespace holdout {

namespace {

// Weapon clips load from this folder; "None" marks a clip the weapon does not have.
constexpr const char* kClipFolder = "Guns/";
constexpr const char* kNoClip = "None";

// The set decides what is new, while the vector keeps the order of arrival that the sorted set
// would lose.
class Collector {
public:
    void Add(const std::string& kind, const std::string& name) {
        // The kind is part of the key, so one name under two kinds gives two entries.
        if (!name.empty() && seen.insert({kind, name}).second) {
            entries.push_back({kind, name});
        }
    }
    void AddClip(const std::string& clip) {
        // Tested before the folder is put in front, since "Guns/None" would no longer match the
        // marker.
        if (clip != kNoClip) {
            Add("weapon clip", kClipFolder + clip);
        }
    }
    std::vector<ConfigAssetNames::Entry> entries;

private:
    std::set<std::pair<std::string, std::string>> seen;
};

void AddWeapons(const ConfigManager& registry, Collector& out) {
    if (registry.configItem) {
        for (const std::unique_ptr<ItemConfig>& row : registry.configItem->GetAllConfig()) {
            out.Add("weapon picture", row->picName);
        }
    }
    if (!registry.configWeaponAnim) {
        return;
    }
    for (const GunConfigRecord* row : registry.configWeaponAnim->GetListRecord()) {
        out.Add("weapon model", row->modelName);
        // The list holds pointers, so no clip name is copied on the way to AddClip.
        for (const std::string* clip :
             {&row->handIdle, &row->handShootStart, &row->handShootIdle, &row->handShootEnd, &row->handReload,
              &row->handThrowGrenadeStart, &row->handThrowGrenadeIdle, &row->handThrowGrenadeEnd,
              &row->handChangeGunUp, &row->handChangeGunDown, &row->gunIdle, &row->gunShootStart, &row->gunShootIdle,
              &row->gunShootEnd, &row->gunReload, &row->gunChangeGunUp, &row->gunChangeGunDown,
              &row->AnimCamShotStart, &row->AnimCamShot, &row->AnimCamShotEnd}) {
            out.AddClip(*clip);
        }
        out.Add("muzzle flash", row->FlashEffect);
    }
}

// Types other than these two pass through unchanged and serve as the kind themselves.
std::string EffectKind(const std::string& type) {
    if (type == "eff") {
        return "pooled effect";
    }
    if (type == "hit") {
        return "resident effect";
    }
    return type;
}

void AddEffects(const ConfigManager& registry, Collector& out) {
    if (registry.configEff) {
        for (const std::unique_ptr<EffConfig>& row : registry.configEff->records()) {
            out.Add(EffectKind(row->type), row->path);
        }
    }
    if (registry.configSkillSpAbEff) {
        for (const std::unique_ptr<SkillSpAbEffConfig>& row : registry.configSkillSpAbEff->GetAllConfig()) {
            for (int step = 1; step <= 6; ++step) {
                const std::string& name = ConfigSkillSpAbEff::StepName(*row, step);
                // Tested before the join, because with a folder in front an empty step would no
                // longer look empty to Add.
                if (!name.empty()) {
                    out.Add("ability effect", row->Folder + name);
                }
            }
        }
    }
}

void AddEquipmentAndScreens(const ConfigManager& registry, Collector& out) {
    if (registry.configEquipment) {
        for (const std::unique_ptr<EquipmentItem>& row : registry.configEquipment->records()) {
            const auto type = static_cast<EquipmentType>(row->EquipmentType);
            // Only hats and shields give a model here; rows of other types add nothing.
            if (type == EquipmentType::Hat) {
                out.Add("hat model", KvDefine::Hat_Equip_Path + row->SourceName);
            } else if (type == EquipmentType::Shield) {
                out.Add("shield model", KvDefine::Shield_Equip_Path + row->SourceName);
            }
        }
    }
    if (registry.configPlayerArmor) {
        for (const std::unique_ptr<ConfigPlayerArmorRecord>& row : registry.configPlayerArmor->GetAllConfigRecord()) {
            out.Add("armour picture", row->image);
        }
    }
    if (registry.configTutorial) {
        for (const std::unique_ptr<TutorialConfig>& row : registry.configTutorial->GetAllConfig()) {
            out.Add("tutorial picture", row->image);
        }
    }
}

}  // namespace

std::vector<ConfigAssetNames::Entry> ConfigAssetNames::List(const ConfigManager& registry) {
    Collector out;
    AddWeapons(registry, out);
    AddEffects(registry, out);
    AddEquipmentAndScreens(registry, out);
    // entries is a member of a local object, so without the move the return would copy the whole
    // vector.
    return std::move(out.entries);
}

}  // namespace holdout
