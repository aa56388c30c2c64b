#include "game/content/Game.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Report.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/content/Scenes.h"
#include "game/content/effects/EffectTemplates.h"
#include "game/content/ScriptCommands.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/ChosenLanguage.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/progression/quests/QuestData.h"
#include "game/services/KvNofitication.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout {

void InitGame() {
    content::RegisterUiTemplates();
    content::RegisterEffectTemplates();
    content::RegisterScenes();
    content::RegisterScriptCommands();
    engine::SceneLoader::LoadScene(static_cast<int>(SceneID::Splash));
}

namespace {
// The start menu's Play button, as its template names it.
constexpr std::string_view kPlayButton = "BtnPlay";

// The start menu takes taps while a touch at its Play button reaches that button: not before
// the logos hide it, nor under the title card, a box or an input lock.
bool StartMenuTakesTaps(const KvSystem* hub) {
    if (!hub || !hub->goSuperMenu || !hub->goSuperMenu->activeInHierarchy() || engine::UICamera::inputLocked()) {
        return false;
    }
    const std::optional<engine::Vector2> play = engine::UICamera::ScreenPointOf(kPlayButton);
    engine::UIRaycastHit hit;
    return play && engine::UICamera::Raycast(*play, hit) && hit.object && hit.object->name() == kPlayButton;
}

// What each heat display on show shows, in the order the displays woke: the weapon, the bar's fill in whole percent, the damage lost;
// the list looks also the time left, the price of cooling now and whether its button shows.
nlohmann::ordered_json HeatShown() {
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const engine::Ref<OverHeatUIControl>& shownOrNot : OverHeatUIControl::Alive()) {
        const OverHeatUIControl* display = shownOrNot.Get();
        if (!display || !display->gameObject().activeInHierarchy()) {
            continue;
        }
        const engine::UILabel* reduction = display->lbPercentDecr.Get();
        nlohmann::ordered_json entry;
        if (const engine::UISlider* slider = display->myProgress.Get()) {
            entry["gun"] = display->idGunInGame;
            entry["bar"] = std::lround(slider->value() * 100.0f);
        } else {
            const engine::UISprite* bar = display->progressOH.Get();
            entry["gun"] = display->idGunOH;
            entry["bar"] = bar ? std::lround(bar->transform().localScale().x * 100.0f) : 0;
            entry["time"] = display->timeLB ? display->timeLB->text() : std::string();
            entry["price"] = display->coolDownPrice;
            entry["coolNow"] = display->goCD && display->goCD->activeInHierarchy() &&
                               std::abs(display->goCD->transform().localEulerAngles().y) < 1.0f;
        }
        entry["reduction"] = reduction ? reduction->text() : std::string();
        shown.push_back(std::move(entry));
    }
    return shown;
}
}  // namespace

namespace {
using Json = nlohmann::ordered_json;
using Member = std::optional<Json>;

const KvSystem* Hub() { return KvSystem::FindInstance(); }

const PlayerController* Player() {
    const KvSystem* hub = Hub();
    return hub ? hub->player.Get() : nullptr;
}

const GunController* Gun() {
    const PlayerController* player = Player();
    return player ? player->gun.Get() : nullptr;
}

const Gameplay* Battle() { return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr; }

// A screen of the screen manager that is on show with its object active.
bool ShownActive(const char* name) {
    const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    const GuiController* controller = gui ? gui->FindController(name) : nullptr;
    return controller && gui->IsShowing(name) && controller->guiObject && controller->guiObject->activeInHierarchy();
}

double Hundredths(double value) { return std::round(value * 100.0) / 100.0; }

// A member of the player in battle, none outside one.
template <typename Read>
Member OfPlayer(Read read) {
    const PlayerController* player = Player();
    return player ? Member(read(*player)) : std::nullopt;
}

// A member of the weapon in the player's hands, none without one.
template <typename Read>
Member OfGun(Read read) {
    const GunController* gun = Gun();
    return gun ? Member(read(*gun, *Hub())) : std::nullopt;
}

// A member of the hub, none without one.
template <typename Read>
Member OfHub(Read read) {
    const KvSystem* hub = Hub();
    return hub ? Member(read(*hub)) : std::nullopt;
}

// Each heated weapon's seconds until it is cool again (0 once cool).
Json HeatSeconds(const KvSystem& hub) {
    Json heat = Json::object();
    const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
    for (const auto& [idGun, coolAt] : hub.userData.inventoryOverHeat) {
        int64_t moment = 0;
        const int64_t left = engine::text::TryParseInt64(coolAt, moment) ? moment - now : 0;
        heat[std::to_string(idGun)] = left > 0 ? left : 0;
    }
    return heat;
}

// The walkers out with a body shown: their kind and where the middle of their chest is on
// the screen (pixels from the bottom left).
Json WalkerChests() {
    Json walkers = Json::array();
    const KvSystem* hub = Hub();
    const engine::Camera* camera = engine::Camera::main();
    if (!hub || !hub->zombilePool || !camera) {
        return walkers;
    }
    for (const auto& zombie : hub->zombilePool->zombiesSpawned) {
        if (!zombie || zombie->skinnedMesh.empty() || !zombie->isStartedAction) {
            continue;
        }
        const engine::Transform* chest = zombie->transform().Find(ZombieBone::GetNameByBonePartName(BonePartName::BackCenter));
        if (!chest) {
            continue;
        }
        const engine::Vector3 middle = chest->position() + chest->up() * 0.08f;
        const engine::Vector3 onScreen = camera->WorldToScreenPoint(middle);
        walkers.push_back({{"kind", static_cast<int>(zombie->ZOMBIE_TYPE())},
                           {"x", static_cast<int>(onScreen.x)},
                           {"y", static_cast<int>(onScreen.y)}});
    }
    return walkers;
}

Json ZombieDistances() {
    Json reach = Json::array();
    const KvSystem* hub = Hub();
    if (!hub || !hub->zombilePool || !hub->player) {
        return reach;
    }
    const engine::Vector3 standing = hub->player->transform().position();
    for (const auto& zombie : hub->zombilePool->zombiesSpawned) {
        if (!zombie || !zombie->isStartedAction || zombie->isDeadAlready) {
            continue;
        }
        const engine::Vector3 at = zombie->transform().position();
        reach.push_back(std::round(std::hypot(at.x - standing.x, at.z - standing.z) * 100.0) / 100.0);
    }
    return reach;
}

// The player's active quests as the record keeps them: id, kind, count and objective.
Json Quests() {
    Json quests = Json::array();
    if (const KvSystem* hub = Hub()) {
        for (const auto& [id, quest] : hub->userData.questMissionData) {
            quests.push_back({{"id", id},
                              {"type", static_cast<int>(quest.questType)},
                              {"count", quest.currCounter},
                              {"objective", quest.counterObjective}});
        }
    }
    return quests;
}

// The notices the banner put on show and the game seconds each stayed, to a hundredth.
Json BannerShows() {
    Json shows = Json::array();
    if (const KvNofitication* banner = KvNofitication::FindInstance()) {
        for (const KvNofitication::ShownNotice& notice : banner->shownNotices) {
            shows.push_back({{"notice", notice.text},
                             {"seconds", Hundredths(static_cast<double>(KvNofitication::SecondsOnShow(notice)))}});
        }
    }
    return shows;
}

struct ReportMember {
    const char* name;
    Member (*value)();
};

// The game's members in the report's order.
constexpr ReportMember kMembers[] = {
    {"gameState",
     [] { return Member(GameStateName(Hub() ? Hub()->gameCurState : GameState::GAME_STATE_NONE)); }},
    // The mission progress as stored, hub or not.
    {"curMis", [] { return Member(KvSystem::CurMis()); }},
    // The title card or story pictures cover the start menu while they show.
    {"titleCard",
     [] {
         const TransitionManager* transition = TransitionManager::Instance();
         return Member(transition != nullptr && transition->isPresenting());
     }},
    {"startMenu", [] { return Member(StartMenuTakesTaps(Hub())); }},
    {"notices", [] { return Member(NoticeLog::All()); }},
    // The player in battle: its body's yaw in whole degrees and its standing point, its hit
    // points, state and armour.
    {"playerYaw",
     [] {
         return OfPlayer([](const PlayerController& p) {
             return static_cast<int>(std::lround(p.transform().eulerAngles().y)) % 360;
         });
     }},
    {"lineStand", [] { return OfPlayer([](const PlayerController& p) { return p.lineStand; }); }},
    {"columStand", [] { return OfPlayer([](const PlayerController& p) { return p.columStand; }); }},
    {"playerHP", [] { return OfPlayer([](const PlayerController& p) { return p.curHP(); }); }},
    {"playerState",
     [] { return OfPlayer([](const PlayerController& p) { return static_cast<int>(p.currentPlayerState); }); }},
    {"armorPoints",
     [] { return OfPlayer([](const PlayerController& p) { return p.armor ? p.armor->currentArmor : 0; }); }},
    // The weapon in the hands: its id, its hands' state, its magazine and its stock.
    {"gunID", [] { return OfGun([](const GunController& g, const KvSystem&) { return g.gunID; }); }},
    {"handStatus",
     [] { return OfGun([](const GunController& g, const KvSystem&) { return static_cast<int>(g.handStatus); }); }},
    {"rounds", [] { return OfGun([](const GunController& g, const KvSystem&) { return g.curBullet(); }); }},
    {"stock",
     [] { return OfGun([](const GunController& g, const KvSystem& hub) { return hub.GetCurBulletGun(g.gunID); }); }},
    // The worn armour's points left as the record keeps them, battle or not.
    {"armorDurability",
     [] {
         const KvSystem* hub = Hub();
         if (!hub || hub->userData.curArmor == 0) {
             return Member();
         }
         const InfoArmor* worn = hub->userData.armor.Find(hub->userData.curArmor);
         return Member(worn ? worn->durability : 0);
     }},
    {"gameMoney", [] { return OfHub([](const KvSystem& hub) { return hub.userData.gameMoney; }); }},
    {"payMoney", [] { return OfHub([](const KvSystem& hub) { return hub.userData.payMoney; }); }},
    {"heatSeconds", [] { return OfHub(HeatSeconds); }},
    {"battleResult", [] { return Member(ControlResult::battleResult.get()); }},
    {"reviveShown",
     [] {
         return Member(GuiManager::IsInstanceValid() && GuiManager::instance()->IsShowing("reviveUIController"));
     }},
    // The pause and options screens, and the time scale: leaving a battle from the pause
    // screen grants nothing and gives the loaded bullets back.
    {"pauseShown", [] { return Member(ShownActive("pauseGameUIController")); }},
    {"optionsShown", [] { return Member(ShownActive("optionControllerController")); }},
    {"timeScale", [] { return Member(engine::Time::timeScale()); }},
    // The language a text fetched now reads in (a Country_Use_Lang value, 0 for the English
    // wording), and one such text.
    {"textLanguage",
     [] { return Member(static_cast<int>(ChosenLanguage::Current().value_or(Country_Use_Lang::None))); }},
    {"sampleText", [] { return OfHub([](const KvSystem&) { return KvUtil::GetString(std::string("Play")); }); }},
    {"walkerChests", [] { return Member(WalkerChests()); }},
    // How far each live zombie out stands from the player, on the ground, to a hundredth.
    {"zombieDistances", [] { return Member(ZombieDistances()); }},
    // The two settings the options change most, the reserve of the first slot's weapon, and
    // the magazines bought in this run and what they cost.
    {"sensitivity",
     [] {
         return OfHub([](const KvSystem& hub) { return Hundredths(static_cast<double>(hub.GetSensitivity())); });
     }},
    {"music", [] { return OfHub([](const KvSystem& hub) { return hub.userData.isEnableSoundBG; }); }},
    {"ammoStock",
     [] {
         return OfHub([](const KvSystem& hub) {
             const int32_t* weapon = hub.userData.equipedItems.Find(0);
             return weapon ? hub.GetCurBulletGun(*weapon) : 0;
         });
     }},
    {"ammoSpent",
     [] {
         return OfHub([](const KvSystem& hub) {
             return Json{{"cash", hub.ammoCashSpent}, {"gold", hub.ammoGoldSpent}, {"clips", hub.ammoClipsBought}};
         });
     }},
    // The battle's kills, whether it is won, and the wave under way (-1 before the first).
    {"kills", [] { return Member(Battle() ? Battle()->currentZombieDestroyed() : 0); }},
    {"isWin", [] { return Member(Hub() != nullptr && Hub()->IsWin()); }},
    {"wave", [] { return Member(Battle() ? Battle()->currWaveBattle : -1); }},
    {"quests", [] { return Member(Quests()); }},
    {"bannerShows", [] { return Member(BannerShows()); }},
    // The battle's zombies to kill and those that have left the scene: at the result both
    // equal the kills when each death counted once and each dead body went away.
    {"totalZombie", [] { return Member(Battle() ? Battle()->totalZombie() : 0); }},
    {"zombiesRemoved", [] { return Member(Battle() ? Battle()->zombiesRemoved() : 0); }},
    // The cash and gold (payMoney) the last result screen granted.
    {"grantedCash", [] { return Member(ControlResult::grantedCash.get()); }},
    {"grantedGold", [] { return Member(ControlResult::grantedGold.get()); }},
    // The full-screen cover of scene changes: 0 shows the scene, 1 hides it (two decimals).
    {"coverAlpha",
     [] {
         const TransitionManager* transition = TransitionManager::Instance();
         return Member(transition ? Hundredths(static_cast<double>(transition->coverAlpha())) : 0.0);
     }},
    {"heatShown", [] { return Member(HeatShown()); }},
};
}  // namespace

void AddReportMembers() {
    for (const ReportMember& member : kMembers) {
        engine::Report::AddMember(member.name, member.value);
    }
}

}  // namespace holdout
