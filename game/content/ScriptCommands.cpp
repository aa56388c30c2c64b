#include "game/content/ScriptCommands.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Script.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/content/Interface.h"
#include "game/content/ui/framework/OverHeatView.h"
#include "game/core/data/BoostItems.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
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

// One zombie of each walker kind (its first table row), four metres before the player and
// facing it, side by side. They stand beside the battle's own zombies, outside its waves: their
// deaths and removals change none of the battle's counts, so its waves and its win wait for
// its own.
void Walkers(const Arguments&) {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->zombilePool) {
        throw std::runtime_error("no zombie pool");
    }
    ConfigManager& registry = ConfigManager::instance();
    const ConfigZombie* zombies = registry.Filled(registry.configZombie);
    if (!zombies) {
        throw std::runtime_error("no zombie table");
    }
    const PlayerController& player = BattlePlayer();
    const engine::Vector3 ahead = player.transform().position() + player.transform().forward() * 4.0f;
    const engine::Vector3 aside = player.transform().right() * 1.3f;
    const ZombieModel walkers[] = {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman};
    for (int i = 0; i < 3; ++i) {
        const ZombieModel model = walkers[i];
        const ZombieRecord* row = nullptr;
        for (const ZombieRecord& record : *zombies) {
            if (static_cast<ZombieModel>(record.zombieType) == model) {
                row = &record;
                break;
            }
        }
        if (!row) {
            throw std::runtime_error("no zombie row of kind " + std::to_string(static_cast<int>(model)));
        }
        ZombiePoolManager& pool = *hub->zombilePool;
        pool.LoadZombiePrefab(model, ZombieKinds::Of(model).templatePath, false);
        const engine::Vector3 at = ahead + aside * static_cast<float>(i - 1);
        engine::GameObject* object = pool.SpawnZombieType(static_cast<int>(model), row->zombieId, at, true, 1.0f);
        if (!object) {
            throw std::runtime_error("no template of kind " + std::to_string(static_cast<int>(model)));
        }
        object->transform().LookAt({player.transform().position().x, at.y, player.transform().position().z});
        auto* zombie = object->GetComponent<ZombieBase>();
        zombie->outsideWaves = true;
        zombie->StartAction(AppearanceType::Normal, at);
    }
}

void Save(const Arguments&) { KvSystem::instance()->SaveGame(); }

// The battle marked as won, as the battle screen's win control does, until zombies can be shot.
void Win(const Arguments&) {
    KvSystem::instance()->SetIsWin(true);
    GuiManager::instance()->Show("uiResultControl");
}

void TutorialDone(const Arguments&) {
    KvSystem* hub = KvSystem::instance();
    hub->userData.tutorialStep = hub->TutorialEndStep();
}

// The options screen's automatic ammunition switch, for runs that must see a stock run dry.
void AutoAmmo(const Arguments& arguments) {
    if (arguments.size() != 1 || (arguments[0] != "on" && arguments[0] != "off")) {
        throw std::runtime_error("auto-ammo needs on or off");
    }
    KvSystem::instance()->userData.isAutoBuyAmmo = arguments[0] == "on";
}

GunController& BattleGun() {
    PlayerController& player = BattlePlayer();
    if (!player.gun) {
        throw std::runtime_error("the player holds no weapon");
    }
    return *player.gun;
}

// The fire button as the battle screen will work it: a press pulls the trigger when the hands
// are not reloading and the weapon's interval has passed (a weapon that fires while held
// waits for both); held, it pulls again at every interval.
class ScriptFireButton : public engine::Behaviour {
public:
    void Press() {
        held = true;
        pending = true;
        Pull();
    }
    void Release() {
        held = false;
        pending = false;
        BattleGun().StopShotting();
    }
    void Update() override {
        sinceLastPull += engine::Time::deltaTime();
        if (held) {
            Pull();
        }
    }

private:
    void Pull() {
        GunController& gun = BattleGun();
        const bool holds = gun.isShoot3Steps || gun.canHoldFire;
        const bool ready =
            gun.handStatus != TwoHandStatus::Reloading && sinceLastPull * 1000.0f >= static_cast<float>(gun.fireRate);
        if (pending) {
            if (ready) {
                BattlePlayer().Fire(true, {});
                sinceLastPull = 0.0f;
                pending = false;
            } else if (!holds) {
                pending = false;
            }
            return;
        }
        if (ready && holds) {
            BattlePlayer().Fire(!gun.isShoot3Steps, {});
            sinceLastPull = 0.0f;
        }
    }

    bool held = false;
    bool pending = false;
    float sinceLastPull = 1000.0f;
};

ScriptFireButton& FireButton() {
    if (auto* button = engine::FindObjectOfType<ScriptFireButton>()) {
        return *button;
    }
    return *engine::GameObject::Create("ScriptFireButton")->AddComponent<ScriptFireButton>();
}

void FirePress(const Arguments&) { FireButton().Press(); }
void FireRelease(const Arguments&) { FireButton().Release(); }
void ChangeGun(const Arguments&) { BattleGun().ChangeGun(); }

// Owns and equips the weapons ID:STOCK in slots 0, 1, ... and loads them as a battle start does.
void Arm(const Arguments& arguments) {
    if (arguments.empty()) {
        throw std::runtime_error("arm needs weapons as ID:STOCK");
    }
    KvSystem* hub = KvSystem::instance();
    GunController& gun = BattleGun();
    hub->userData.equipedItems.Clear();
    int slot = 0;
    for (const std::string& word : arguments) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos) {
            throw std::runtime_error("a weapon '" + word + "' is not ID:STOCK");
        }
        const int id = WholeNumber(word.substr(0, colon), "the weapon id");
        const int stock = WholeNumber(word.substr(colon + 1), "the stock");
        hub->userData.equipedItems.Set(slot++, id);
        if (!hub->userData.inventory.Find(id)) {
            hub->userData.inventory.Set(id, 1);
        }
        hub->userData.ammoInventory.Set(id, stock);
    }
    // As at a weapon change: the current model parks and the muzzle returns to the hands.
    gun.UnLoadGun();
    for (const auto& [id, loader] : gun.gunLoaderdic) {
        if (loader->gunModel) {
            engine::Object::Destroy(loader->gunModel.Get());
        }
    }
    gun.gunLoaderdic.clear();
    gun.dicCurBullet.clear();
    gun.LoadAllGun(GunController::BoostActive(static_cast<int>(BoostItems::IncreaseFireSpeed30)));
    gun.firstChangeGun = true;
    gun.Init(0, true);
}

// A command that takes no words refuses any, so that a mistyped line fails instead of
// running as something it does not say.
engine::Script::Command NoWords(void (*command)(const Arguments&)) {
    return [command](const Arguments& arguments) {
        if (!arguments.empty()) {
            std::string words;
            for (const std::string& word : arguments) {
                words += (words.empty() ? "" : " ") + word;
            }
            throw std::runtime_error("takes no words, got '" + words + "'");
        }
        command(arguments);
    };
}

// Hides or shows the hands with the held weapon, for a frame of the place behind them.
void Hands(const Arguments& arguments) {
    if (arguments.size() != 1 || (arguments[0] != "on" && arguments[0] != "off")) {
        throw std::runtime_error("hands needs on or off");
    }
    GunController& gun = BattleGun();
    if (!gun.handModel) {
        throw std::runtime_error("the weapon has no hands");
    }
    gun.handModel->SetActive(arguments[0] == "on");
}

}  // namespace

void RegisterScriptCommands() {
    engine::Script::SetCommand("behit", BeHit);
    engine::Script::SetCommand("wear", Wear);
    engine::Script::SetCommand("revive", NoWords(Revive));
    engine::Script::SetCommand("heat", Heat);
    engine::Script::SetCommand("show-heat", ShowHeat);
    engine::Script::SetCommand("repair-armor", NoWords(RepairArmor));
    engine::Script::SetCommand("upgrade-armor", NoWords(UpgradeArmor));
    engine::Script::SetCommand("save", NoWords(Save));
    engine::Script::SetCommand("walkers", NoWords(Walkers));
    engine::Script::SetCommand("win", NoWords(Win));
    engine::Script::SetCommand("tutorial-done", NoWords(TutorialDone));
    engine::Script::SetCommand("fire-press", NoWords(FirePress));
    engine::Script::SetCommand("fire-release", NoWords(FireRelease));
    engine::Script::SetCommand("change-gun", NoWords(ChangeGun));
    engine::Script::SetCommand("arm", Arm);
    engine::Script::SetCommand("hands", Hands);
    engine::Script::SetCommand("auto-ammo", AutoAmmo);
}

}  // namespace holdout::content
