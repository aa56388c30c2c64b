#include "game/content/ScriptCommands.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Script.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/content/Interface.h"
#include "game/content/ui/framework/OverHeatView.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout::content {

namespace {

using Arguments = std::vector<std::string>;

int WholeNumber(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        const int value = std::stoi(word, &used);
        if (used == word.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::runtime_error(std::string(what) + " '" + word + "' is not a whole number");
}

PlayerController& BattlePlayer() {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->player) {
        throw std::runtime_error("no player in this scene");
    }
    return *hub->player;
}

ZombieBase& FirstZombie() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->zombilePool) {
        for (const auto& zombie : hub->zombilePool->zombiesSpawned) {
            if (zombie && zombie->isStartedAction && !zombie->isDeadAlready && !zombie->isDespawned) {
                return *zombie;
            }
        }
    }
    throw std::runtime_error("no zombie in the scene");
}

void BeHit(const Arguments& arguments) {
    if (arguments.empty() || arguments.size() > 2) {
        throw std::runtime_error("behit needs DAMAGE and an optional LIMB");
    }
    const int damage = WholeNumber(arguments[0], "the damage");
    PlayerController& player = BattlePlayer();
    ZombieBase& zombie = FirstZombie();
    if (arguments.size() == 2) {
        ZombieStateManager* machine = zombie.stateManager();
        if (!machine) {
            throw std::runtime_error("the zombie has no state machine to strike with a limb");
        }
        machine->attackType = static_cast<AnimAttackType>(WholeNumber(arguments[1], "the limb"));
        machine->currentAnimationInfo = AnimationInfo{};
    }
    player.BeHit(damage, zombie.zombieModel(), &zombie);
}

void Wear(const Arguments& arguments) {
    if (arguments.size() != 1) {
        throw std::runtime_error("wear needs an armour id");
    }
    const int id = WholeNumber(arguments[0], "the armour id");
    ConfigManager& registry = ConfigManager::instance();
    if (!registry.configPlayerArmor) {
        registry.Init();
    }
    const ConfigPlayerArmorRecord* row = registry.configPlayerArmor->GetConfigPlayerRecordByID(id);
    if (!row) {
        throw std::runtime_error("no armour " + arguments[0]);
    }
    KvSystem* hub = KvSystem::instance();
    InfoArmor info;
    info.durability = row->GetTotalArmor(info.level);
    hub->userData.armor.Set(id, info);
    hub->userData.curArmor = id;
    if (hub->player && hub->player->armor) {
        hub->player->armor->Init();
    }
}

// A battle's shots with one weapon, as the result screen hands them to the hub.
void Heat(const Arguments& arguments) {
    if (arguments.size() != 2) {
        throw std::runtime_error("heat needs a weapon id and a number of bullets");
    }
    KvSystem::instance()->IncreaseOverheat(
        std::map<int, int>{{WholeNumber(arguments[0], "the weapon id"), WholeNumber(arguments[1], "the bullets")}});
}

// A weapon's heat display in its list look, over the current screen, until the screens that
// host it exist.
void ShowHeat(const Arguments& arguments) {
    if (arguments.size() != 1) {
        throw std::runtime_error("show-heat needs a weapon id");
    }
    engine::GameObject* host = UiObject(InterfaceRoot(), "OverHeatHost", {0, 0, 0});
    MakePanel(host, 90);
    BuildOverHeatListView(host, "OverHeatView", {0, 200, 0})->SetData(WholeNumber(arguments[0], "the weapon id"));
}

// The equipment bar's armour buttons.
void RepairArmor(const Arguments&) { KvSystem::instance()->RepairCurrentArmor(); }
void UpgradeArmor(const Arguments&) { KvSystem::instance()->UpgradeCurrentArmor(); }

void Revive(const Arguments&) {
    GuiManager::instance()->Hide("reviveUIController");
    BattlePlayer().Revive();
}

void Save(const Arguments&) { KvSystem::instance()->SaveGame(); }

void TutorialDone(const Arguments&) {
    KvSystem* hub = KvSystem::instance();
    hub->userData.tutorialStep = hub->TutorialEndStep();
}

}  // namespace

void RegisterScriptCommands() {
    engine::Script::SetCommand("behit", BeHit);
    engine::Script::SetCommand("wear", Wear);
    engine::Script::SetCommand("revive", Revive);
    engine::Script::SetCommand("heat", Heat);
    engine::Script::SetCommand("show-heat", ShowHeat);
    engine::Script::SetCommand("repair-armor", RepairArmor);
    engine::Script::SetCommand("upgrade-armor", UpgradeArmor);
    engine::Script::SetCommand("save", Save);
    engine::Script::SetCommand("tutorial-done", TutorialDone);
}

}  // namespace holdout::content
