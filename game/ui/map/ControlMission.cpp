/*
 * Fills and runs the panel that describes one chosen battle and leads on to equipping for it.
 * ShowMissionInfo is the way in: it opens the panel, records the selection, fills the labels and
 * pictures from the config tables, and keeps the recommended weapon's id and level.
 * RefreshBtnRecommend and OnBuyClick work from those two values, so they mean something only after
 * it has run. OnStartClick passes the selection to the hub and opens the equip screen, and hiding
 * the panel clears the selection. The panel object is reused, so each opening must reset what the
 * last one left.
 */
#include "game/ui/map/ControlMission.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "engine/core/Random.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/BattleEquip.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/ControlMap2D.h"

namespace holdout {

namespace {

constexpr int kPlaceWidth = 900;
constexpr int kPlaceHeight = 180;
// Applies to the "Shield" and "Hat" sprites only; others are shown at scale 1.
constexpr float kHatShieldScale = 1.421553f;

// The quick-play component's mission; it stays 0 until quick play is built.
int FastPlayMissionID() { return 0; }

// Changes text in place and returns the same string. Only the first match is replaced, and text
// without a match is left alone.
const std::string& ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    if (const size_t at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void ControlMission::Start() {
    LoadingManager::instance()->LoadingSceneStart.Add(this, &ControlMission::LoadingSceneStart);
    KvSystem::instance()->EquipedItemsChange.Add(this, &ControlMission::EquipedItemsChange);
    subscribed = true;
}

// If Start never ran there is nothing to remove. The managers are looked up with FindInstance and
// tested, since either may be gone by the time the panel is destroyed.
void ControlMission::OnDestroy() {
    if (!subscribed) {
        return;
    }
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneStart.Remove(this, &ControlMission::LoadingSceneStart);
    }
    if (KvSystem* hub = KvSystem::FindInstance()) {
        hub->EquipedItemsChange.Remove(this, &ControlMission::EquipedItemsChange);
    }
}

// Claims the sub-map state only when nobody holds it, and HideMe gives it back only if it is still
// this panel's. Keep the two matched, or closing this panel could wipe the state of another.
void ControlMission::ShowMe() {
    KvSystem* hub = KvSystem::instance();
    if (hub->subMapState == SubMapState::MAP_STATE_NONE) {
        hub->subMapState = SubMapState::MAP_STATE_BATLE;
    }
    GuiManager::instance()->ShowShow(&gameObject());
    gameObject().SetActive(true);
}

void ControlMission::HideMe() {
    KvSystem* hub = KvSystem::instance();
    if (hub->subMapState == SubMapState::MAP_STATE_BATLE) {
        hub->subMapState = SubMapState::MAP_STATE_NONE;
    }
    GuiManager::instance()->HideHide(&gameObject());
    curMissionSelect = 0;
}

void ControlMission::OnCloseClick() { HideMe(); }

// 0 means no mission is selected, which is how HideMe leaves it. The hub gets the selection before
// the equip screen opens, so that screen can already read it.
void ControlMission::OnStartClick() {
    if (curMissionSelect == 0) {
        return;
    }
    KvSystem::instance()->curMissionSelect = curMissionSelect;
    if (bigmap && bigmap->battleEquip) {
        bigmap->battleEquip->ShowMe();
    }
}

void ControlMission::OnShopClick() { engine::Log::Info("The shop opens"); }

// Loading the map itself leaves the panel as it is; loading any other scene closes it and drops
// the selection.
void ControlMission::LoadingSceneStart() {
    if (LoadingManager::instance()->GetLoadingScene() != SceneID::Map) {
        HideMe();
    }
}

void ControlMission::LineWidthUpdate() {
    if (descript) {
        descript->SetLineWidth(static_cast<int>(lineWidth));
    }
}

// An item missing from the inventory counts as level 0, which is below any positive recommended
// level.
int ControlMission::GetLevelItem(int idItem) {
    const int32_t* level = KvSystem::instance()->userData.inventory.Find(idItem);
    return level ? *level : 0;
}

// Builds the semicolon-separated names of what to warn about, which ShowMissionInfo splits again;
// empty means no warning. The first rule that fits wins: a boss of type 9 or 19, then hats and
// shields found in any wave, then the special types. A boss of another type falls through to the
// waves.
std::string ControlMission::GetPicZBShow(const BattleConfig& battle) {
    ConfigManager& registry = ConfigManager::instance();
    const ConfigZombie* zombies = registry.Filled(registry.configZombie);
    if (battle.bossID != 0 && zombies) {
        if (const ZombieRecord* boss = zombies->GetZombieRecord(battle.bossID)) {
            if (boss->zombieType == 9) {
                return "ROCKY";
            }
            if (boss->zombieType == 19) {
                return "TROLL";
            }
        }
    }
    const ConfigMission* missions = registry.Filled(registry.configMission);
    const auto* waves = missions ? missions->GetConfigByMission(battle.missionID) : nullptr;
    if (!waves || !zombies) {
        return "";
    }
    bool hat = false;
    bool shield = false;
    for (const ConfigMissionRecord* wave : *waves) {
        if (const ZombieRecord* zombie = zombies->GetZombieRecord(wave->IDZombie)) {
            hat = hat || zombie->hatId != 0;
            shield = shield || zombie->shieldId != 0;
        }
    }
    // Hats and shields hide the special types: a mission with a hat in one wave and a type 13 in
    // another gives just "Hat;". Both together give one combined name, which the caller compares
    // as a whole.
    if (hat) {
        return shield ? "Hat And Shield" : "Hat;";
    }
    if (shield) {
        return "Shield;";
    }
    static const std::pair<int, const char*> kSpecial[] = {{13, "Dog;"},     {16, "Venom;"},  {6, "spider;"},
                                                           {15, "Desmodus;"}, {18, "Boomer;"}, {19, "Troll;"},
                                                           {20, "Toad;"}};
    // Names follow the order of the waves and each appears once: waves of types 16, 13 and 16 give
    // "Venom;Dog;".
    std::string result;
    for (const ConfigMissionRecord* wave : *waves) {
        const ZombieRecord* zombie = zombies->GetZombieRecord(wave->IDZombie);
        if (!zombie) {
            continue;
        }
        for (const auto& [type, name] : kSpecial) {
            if (zombie->zombieType == type && result.find(name) == std::string::npos) {
                result += name;
            }
        }
    }
    return result;
}

// Needs "LevelId" in the preferences to be up to date, because the mission number in the heading
// is read from there and not from idMark.
void ControlMission::ShowMissionInfo(int idMark) {
    curMissionSelect = 0;
    ShowMe();
    KvSystem* hub = KvSystem::instance();
    UserData& data = hub->userData;
    if (!data.dicMission.Find(idMark)) {
        // Opening an unknown id also stores it among the missions, with idMark serving as both key
        // and battle id. The lookup below can then be dereferenced without a test.
        data.dicMission.Set(idMark, MisssionInfo::ForBattle(idMark));
    }
    // A copy, so that quick play can swap in another battle without changing the stored mission.
    MisssionInfo shown = *data.dicMission.Find(idMark);
    curMissionSelect = idMark;
    if (const int quick = FastPlayMissionID(); quick != 0 && hub->isUseCheat) {
        if (hub->GetConfigByID(quick)) {
            // Selection and shown mission change together, so that the start button launches the
            // battle on display.
            curMissionSelect = quick;
            shown = MisssionInfo::ForBattle(quick);
            engine::Log::Error("Mission missionID");
        } else {
            engine::Log::Error(std::to_string(quick) + " NOT FOUND");
        }
    }
    const BattleConfig* battle = hub->GetConfigByID(shown.battleInfoID);
    if (!battle) {
        return;
    }
    if (descript) {
        // The template is translated before the number goes in, so a translation can place {0}
        // where it likes. With LevelId 12 the English text starts "Mission 12 : ".
        std::string number = KvUtil::GetString(std::string("Mission {0}"));
        ReplaceFirst(number, "{0}", std::to_string(engine::PlayerPrefs::GetInt("LevelId")));
        descript->SetText(number + " : " + KvUtil::GetString(battle->desID));
    }
    if (txtMissionDiff) {
        switch (battle->difficultInfo) {
            case 3:
                txtMissionDiff->SetText(KvUtil::GetString(std::string("Difficulty  [be0000]hard")));
                break;
            case 2:
                txtMissionDiff->SetText(KvUtil::GetString(std::string("Difficulty  [fa6500]medium")));
                break;
            case 1:
                txtMissionDiff->SetText(KvUtil::GetString(std::string("Difficulty  [db9d00]easy")));
                break;
            default:
                break;
        }
    }
    if (lbgoldReward) {
        lbgoldReward->SetText(KvUtil::GetStringFormatNum(battle->paymoney));
    }
    if (lbcashReward) {
        lbcashReward->SetText(KvUtil::GetStringFormatNum(battle->gamemoney));
    }
    ConfigManager& registry = ConfigManager::instance();
    const ConfigPosition* positions = registry.Filled(registry.configPosition);
    if (const PositionConfig* place = positions ? positions->GetConfigByID(shown.idPosition) : nullptr) {
        if (picScene) {
            // The picture's name is the place's name plus the battle's lightmap number. If that
            // variant has no sprite, the one ending in 0 is used, and the size is then set for
            // whichever was chosen.
            picScene->SetSpriteName(place->picAtPos + std::to_string(battle->lightmap));
            if (!picScene->hasSprite()) {
                picScene->SetSpriteName(place->picAtPos + "0");
            }
            picScene->SetDimensions(kPlaceWidth, kPlaceHeight);
            picScene->transform().SetLocalRotation(engine::Quaternion::identity());
        }
        if (title) {
            title->SetText(KvUtil::GetString(place->nameIDAtPos));
        }
    }
    if (dailyBonusOB) {
        // Hidden first, because the last mission shown may have had a bonus. A biasReward of 1
        // means none.
        dailyBonusOB->SetActive(false);
        if (battle->biasReward != 1) {
            dailyBonusOB->SetActive(true);
            if (lbBonus) {
                lbBonus->SetText(std::to_string(battle->biasReward));
            }
        }
    }
    if (goWarning) {
        // Stays hidden unless a name is found below, so a warning from an earlier mission does not
        // linger.
        goWarning->SetActive(false);
    }
    const std::string special = GetPicZBShow(*battle);
    if (!special.empty()) {
        std::vector<std::string> parts;
        // The names end in a semicolon, so splitting "Hat;" can leave an empty piece, which must
        // not be drawn as a name.
        for (const std::string& part : engine::text::Split(special, ';')) {
            if (!part.empty()) {
                parts.push_back(part);
            }
        }
        if (!parts.empty()) {
            if (goWarning) {
                goWarning->SetActive(true);
            }
            // One name is drawn at each opening, so a mission with "Venom;Dog;" may warn of
            // either. The list must not be empty here, as the result is used as an index.
            const std::string part = parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
            if (picZB2) {
                picZB2->gameObject().SetActive(false);
            }
            if (lbNameZB) {
                // Only the boss name in capitals is shown as "Armster"; "Troll" from the waves is
                // looked up as it stands. The sprite name below is not affected.
                lbNameZB->SetText(part == "TROLL" ? KvUtil::GetString(std::string("Armster"))
                                                  : KvUtil::GetString(part));
            }
            if (picZB) {
                picZB->SetSpriteName(part);
                if (part == "Hat And Shield") {
                    // The combined name is shown with two sprites: this one becomes the shield and
                    // picZB2, hidden above, is switched on beside it.
                    picZB->SetSpriteName("Shield");
                    if (picZB2) {
                        picZB2->gameObject().SetActive(true);
                    }
                }
                if (!picZB->hasSprite()) {
                    // The current atlas lacks this sprite, so the battle info atlas is tried
                    // before the picture is sized.
                    picZB->SetAtlas(GuiManager::instance()->uiAtlasZBInfoBattle);
                }
                picZB->MakePixelPerfect();
                // Reads the sprite's final name, so "Hat And Shield", by now "Shield", is enlarged
                // too. The scale is set every time, otherwise an enlarged picture would carry over
                // to the next name.
                const float scale = picZB->spriteName() == "Shield" || picZB->spriteName() == "Hat" ? kHatShieldScale
                                                                                                     : 1.0f;
                picZB->transform().SetLocalScale({scale, scale, 1.0f});
            }
        }
    }
    // Both must be stored before RefreshBtnRecommend is called further down, which reads them and
    // not the battle.
    idGunRecommend = battle->suggestGun;
    lvGunRecommend = battle->suggestGunLevel;
    if (picGunRecommend) {
        const ConfigWeapon* weapons = registry.Filled(registry.configItem);
        const ItemConfig* weapon = weapons ? weapons->GetConfigByID(idGunRecommend) : nullptr;
        picGunRecommend->SetSpriteName(weapon ? weapon->picName : "Empty");
        KvUtil::CheckAtlatHaveSprite(picGunRecommend.Get());
        if (picGunRecommend->hasSprite()) {
            picGunRecommend->MakePixelPerfect();
        }
    }
    RefreshBtnRecommend();
    for (engine::UITweener* tween : gameObject().GetComponentsInChildren<engine::UITweener>()) {
        // The tweens have already run if the panel was opened before; rewinding them makes the
        // opening animation play again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (size_t i = 0; i < arrStarA.size(); ++i) {
        if (arrStarA[i]) {
            // A suggested level of 3 lights the stars at 0, 1 and 2 and turns the rest off.
            arrStarA[i]->SetActive(static_cast<int>(i) < battle->suggestGunLevel);
        }
    }
}

// Runs when a mission is shown and again when the equipment changes. The label says "Equipped"
// only if the weapon is in a slot and at the recommended level: equipped at level 2 with 3
// recommended, it still says "Equip".
void ControlMission::RefreshBtnRecommend() {
    if (lbGunRecom) {
        lbGunRecom->SetText(KvUtil::GetString(std::string("WEAPON")));
    }
    if (goEquiped) {
        goEquiped->SetActive(true);
    }
    KvSystem* hub = KvSystem::instance();
    const bool equipped = hub->CheckHaveGun(idGunRecommend) && IsEquipped(idGunRecommend);
    if (goEquiped_lable) {
        const bool atLevel = equipped && GetLevelItem(idGunRecommend) >= lvGunRecommend;
        goEquiped_lable->SetText(KvUtil::GetString(std::string(atLevel ? "Equipped" : "Equip")));
    }
    // Buying or upgrading the weapon needs the shop; only equipping an owned one is offered.
    const bool shown = BuiltActions::shop ? !equipped || GetLevelItem(idGunRecommend) < lvGunRecommend
                                          : EquipsOnClick();
    if (btnBuy) {
        // The button is hidden by scaling it to zero; its object stays active.
        btnBuy->transform().SetLocalScale(shown ? engine::Vector3::one() : engine::Vector3::zero());
    }
}

// Looks at both weapon slots; a slot with no entry simply does not match.
bool ControlMission::IsEquipped(int idItem) {
    const auto& equipped = KvSystem::instance()->userData.equipedItems;
    const int32_t* slot1 = equipped.Find(DataPlayerDefault::Default_SlotEqui1);
    const int32_t* slot2 = equipped.Find(DataPlayerDefault::Default_SlotEqui2);
    return (slot1 && *slot1 == idItem) || (slot2 && *slot2 == idItem);
}

// Tries the first slot before the second. A slot is free when it has no entry or holds 0; no value
// means both are taken.
std::optional<int> ControlMission::FreeSlot() {
    const auto& equipped = KvSystem::instance()->userData.equipedItems;
    for (const int slot : {DataPlayerDefault::Default_SlotEqui1, DataPlayerDefault::Default_SlotEqui2}) {
        const int32_t* held = equipped.Find(slot);
        if (!held || *held == 0) {
            return slot;
        }
    }
    return std::nullopt;
}

// Mirrors the case in which OnBuyClick equips, so the button is not offered when a click would do
// nothing. FreeSlot is tested for having a value, not for the slot's number, so a slot numbered 0
// would count as well.
bool ControlMission::EquipsOnClick() const {
    return KvSystem::instance()->CheckHaveGun(idGunRecommend) && !IsEquipped(idGunRecommend) && FreeSlot();
}

void ControlMission::EquipedItemsChange() { RefreshBtnRecommend(); }

// Equips the recommended weapon when it is owned and a slot is free. An unowned weapon is only
// logged and reported to tracking. With both slots full nothing is replaced: the click is logged
// and the button redrawn.
void ControlMission::OnBuyClick() {
    KvSystem* hub = KvSystem::instance();
    if (!hub->CheckHaveGun(idGunRecommend)) {
        // The shop is not built yet; the recommendation is still reported as followed.
        engine::Log::Info("The shop opens on weapon " + std::to_string(idGunRecommend));
        if (hub->trackingManager) {
            hub->trackingManager->RecommendationFollowed("BuyWeapon", std::to_string(idGunRecommend), "BattleInfo");
        }
        return;
    }
    const std::optional<int> slot = FreeSlot();
    if (!slot) {
        engine::Log::Info("The shop opens on weapon " + std::to_string(idGunRecommend));
        RefreshBtnRecommend();
        return;
    }
    hub->EquipedItems(*slot, idGunRecommend);
}

}  // namespace holdout
