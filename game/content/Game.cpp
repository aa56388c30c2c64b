#include "game/content/Game.h"

#include <cmath>
#include <optional>
#include <string_view>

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

// What each heat display shows: the weapon, the bar's fill in whole percent, the damage lost;
// the list looks also the time left, the price of cooling now and whether its button shows.
nlohmann::ordered_json HeatShown() {
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const OverHeatUIControl* display : engine::FindObjectsOfType<OverHeatUIControl>()) {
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

void FillReport(nlohmann::ordered_json& report) {
    const KvSystem* hub = KvSystem::FindInstance();
    const GameState state = hub ? hub->gameCurState : GameState::GAME_STATE_NONE;
    report["gameState"] = GameStateName(state);
    // The mission progress as stored, hub or not.
    report["curMis"] = KvSystem::CurMis();
    // The title card or story pictures cover the start menu while they show.
    const TransitionManager* transition = TransitionManager::Instance();
    report["titleCard"] = transition != nullptr && transition->isPresenting();
    report["startMenu"] = StartMenuTakesTaps(hub);
    report["notices"] = NoticeLog::All();
    // The player in battle: its body's yaw in whole degrees and its standing point.
    if (const PlayerController* player = hub ? hub->player.Get() : nullptr) {
        report["playerYaw"] = static_cast<int>(std::lround(player->transform().eulerAngles().y)) % 360;
        report["lineStand"] = player->lineStand;
        report["columStand"] = player->columStand;
        report["playerHP"] = player->curHP();
        report["playerState"] = static_cast<int>(player->currentPlayerState);
        report["armorPoints"] = player->armor ? player->armor->currentArmor : 0;
        // The weapon in the hands: its id, its hands' state, its magazine and its stock.
        if (const GunController* gun = player->gun.Get()) {
            report["gunID"] = gun->gunID;
            report["handStatus"] = static_cast<int>(gun->handStatus);
            report["rounds"] = gun->curBullet();
            report["stock"] = hub->GetCurBulletGun(gun->gunID);
        }
    }
    // The worn armour's points left as the record keeps them, battle or not.
    if (hub && hub->userData.curArmor != 0) {
        const InfoArmor* worn = hub->userData.armor.Find(hub->userData.curArmor);
        report["armorDurability"] = worn ? worn->durability : 0;
    }
    // Cash, and each heated weapon's seconds until it is cool again (0 once cool).
    if (hub) {
        report["gameMoney"] = hub->userData.gameMoney;
        report["payMoney"] = hub->userData.payMoney;
        nlohmann::ordered_json heat = nlohmann::ordered_json::object();
        const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
        for (const auto& [idGun, coolAt] : hub->userData.inventoryOverHeat) {
            int64_t moment = 0;
            const int64_t left = engine::text::TryParseInt64(coolAt, moment) ? moment - now : 0;
            heat[std::to_string(idGun)] = left > 0 ? left : 0;
        }
        report["heatSeconds"] = heat;
    }
    report["battleResult"] = ControlResult::battleResult.get();
    report["reviveShown"] = GuiManager::IsInstanceValid() && GuiManager::instance()->IsShowing("reviveUIController");
    // The pause and options screens, the two settings they change most, the currencies and the
    // reserve of the first slot's weapon: leaving a battle from the pause screen grants nothing
    // and gives the loaded bullets back.
    const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    const auto shownActive = [gui](const char* name) {
        const GuiController* controller = gui ? gui->FindController(name) : nullptr;
        return controller && gui->IsShowing(name) && controller->guiObject && controller->guiObject->activeInHierarchy();
    };
    report["pauseShown"] = shownActive("pauseGameUIController");
    report["optionsShown"] = shownActive("optionControllerController");
    report["timeScale"] = engine::Time::timeScale();
    // The language a text fetched now reads in (a Country_Use_Lang value, 0 for the English
    // wording), and one such text.
    const std::optional<Country_Use_Lang> language = ChosenLanguage::Current();
    report["textLanguage"] = static_cast<int>(language.value_or(Country_Use_Lang::None));
    if (hub) {
        report["sampleText"] = KvUtil::GetString(std::string("Play"));
    }
    // The walkers out with a body shown: their kind and where the middle of their chest is on
    // the screen (pixels from the bottom left).
    nlohmann::ordered_json walkers = nlohmann::ordered_json::array();
    const engine::Camera* camera = engine::Camera::main();
    if (hub && hub->zombilePool && camera) {
        for (const auto& zombie : hub->zombilePool->zombiesSpawned) {
            if (!zombie || zombie->skinnedMesh.empty() || !zombie->isStartedAction) {
                continue;
            }
            const engine::Transform* chest =
                zombie->transform().Find(ZombieBone::GetNameByBonePartName(BonePartName::BackCenter));
            if (!chest) {
                continue;
            }
            const engine::Vector3 middle = chest->position() + chest->up() * 0.08f;
            const engine::Vector3 onScreen = camera->WorldToScreenPoint(middle);
            walkers.push_back({{"kind", static_cast<int>(zombie->ZOMBIE_TYPE())},
                               {"x", static_cast<int>(onScreen.x)},
                               {"y", static_cast<int>(onScreen.y)}});
        }
    }
    report["walkerChests"] = walkers;
    // How far each live zombie out stands from the player, on the ground, to a hundredth.
    nlohmann::ordered_json reach = nlohmann::ordered_json::array();
    if (hub && hub->zombilePool && hub->player) {
        const engine::Vector3 standing = hub->player->transform().position();
        for (const auto& zombie : hub->zombilePool->zombiesSpawned) {
            if (!zombie || !zombie->isStartedAction || zombie->isDeadAlready) {
                continue;
            }
            const engine::Vector3 at = zombie->transform().position();
            reach.push_back(std::round(std::hypot(at.x - standing.x, at.z - standing.z) * 100.0) / 100.0);
        }
    }
    report["zombieDistances"] = reach;
    if (KvSystem* game = KvSystem::FindInstance()) {
        report["sensitivity"] = std::round(static_cast<double>(game->GetSensitivity()) * 100.0) / 100.0;
        report["music"] = game->userData.isEnableSoundBG;
        report["payMoney"] = game->payMoney();
        const int32_t* weapon = game->userData.equipedItems.Find(0);
        report["ammoStock"] = weapon ? game->GetCurBulletGun(*weapon) : 0;
        // The magazines bought in this run and what they cost.
        report["ammoSpent"] = {{"cash", game->ammoCashSpent}, {"gold", game->ammoGoldSpent}, {"clips", game->ammoClipsBought}};
    }
    // The battle's kills, whether it is won, and the wave under way (-1 before the first).
    const Gameplay* battle = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
    report["kills"] = battle ? battle->currentZombieDestroyed() : 0;
    report["isWin"] = hub != nullptr && hub->IsWin();
    report["wave"] = battle ? battle->currWaveBattle : -1;
    // The player's active quests as the record keeps them: id, kind, count and objective.
    nlohmann::ordered_json quests = nlohmann::ordered_json::array();
    if (hub) {
        for (const auto& [id, quest] : hub->userData.questMissionData) {
            quests.push_back({{"id", id},
                              {"type", static_cast<int>(quest.questType)},
                              {"count", quest.currCounter},
                              {"objective", quest.counterObjective}});
        }
    }
    report["quests"] = quests;
    // The notices the banner put on show and the game seconds each stayed, to a hundredth.
    nlohmann::ordered_json shows = nlohmann::ordered_json::array();
    if (const KvNofitication* banner = KvNofitication::FindInstance()) {
        for (const KvNofitication::ShownNotice& notice : banner->shownNotices) {
            const double seconds = std::round(static_cast<double>(KvNofitication::SecondsOnShow(notice)) * 100.0) / 100.0;
            shows.push_back({{"notice", notice.text}, {"seconds", seconds}});
        }
    }
    report["bannerShows"] = shows;
    // The battle's zombies to kill and those that have left the scene: at the result both
    // equal the kills when each death counted once and each dead body went away.
    report["totalZombie"] = battle ? battle->totalZombie() : 0;
    report["zombiesRemoved"] = battle ? battle->zombiesRemoved() : 0;
    // The cash and gold (payMoney) the last result screen granted.
    report["grantedCash"] = ControlResult::grantedCash.get();
    report["grantedGold"] = ControlResult::grantedGold.get();
    // The full-screen cover of scene changes: 0 shows the scene, 1 hides it (two decimals).
    report["coverAlpha"] = transition ? std::round(static_cast<double>(transition->coverAlpha()) * 100.0) / 100.0 : 0.0;
    report["heatShown"] = HeatShown();
}

}  // namespace holdout
