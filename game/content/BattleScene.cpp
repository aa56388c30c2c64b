#include "game/content/BattleScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/GameTypes.h"
#include "game/enemies/ZombiePlacement.h"

namespace holdout::content {

using engine::GameObject;
using engine::Vector3;

namespace {

// One spawn area: its centre, its extent across and along (the placement's world scale on x
// and z), and how zombies enter there.
struct SpawnArea {
    Vector3 centre;
    float width;
    float length;
    AppearanceType appearance;
};

// The player stands at the origin facing -z, in a place walled at x = -11 and 11 and at
// z = -26. Zombies come from beyond the environment places (which stand between z -9 and -24):
// two areas along the back wall, and one by each side wall where the place lets zombies climb,
// drop, jump or creep in.
using SceneSpawns = std::array<SpawnArea, 4>;

SceneSpawns SpawnsOf(SceneID scene) {
    switch (scene) {
        case SceneID::Bridge:
            return {{{{-3.5f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{3.0f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{-9.6f, 0.0f, -19.0f}, 1.4f, 3.0f, AppearanceType::ClimbUp},
                     {{9.6f, 0.0f, -20.0f}, 1.4f, 3.0f, AppearanceType::JumpLeft}}};
        case SceneID::Prison:
            return {{{{-2.5f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{4.0f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{-9.6f, 0.0f, -15.0f}, 1.4f, 2.0f, AppearanceType::Falldown},
                     {{9.6f, 0.0f, -19.0f}, 1.4f, 2.0f, AppearanceType::CreepOutRight}}};
        case SceneID::Subway_Station:
            return {{{{-3.0f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{3.0f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{-9.6f, 0.0f, -20.0f}, 1.4f, 3.0f, AppearanceType::ClimbUpRightLeft},
                     {{9.6f, 0.0f, -17.0f}, 1.4f, 2.0f, AppearanceType::CreepOutButtom}}};
        case SceneID::City_Corner:
            return {{{{-3.5f, 0.0f, -24.6f}, 5.0f, 1.0f, AppearanceType::Normal},
                     {{4.0f, 0.0f, -24.6f}, 5.0f, 1.0f, AppearanceType::Normal},
                     {{-9.6f, 0.0f, -20.0f}, 1.4f, 3.0f, AppearanceType::JumpRight},
                     {{9.6f, 0.0f, -16.0f}, 1.4f, 2.0f, AppearanceType::FalldownLeft}}};
        case SceneID::Hospital:
        default:
            return {{{{-2.5f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{3.5f, 0.0f, -24.6f}, 4.0f, 1.0f, AppearanceType::Normal},
                     {{-9.6f, 0.0f, -16.0f}, 1.4f, 2.0f, AppearanceType::CreepOutLeft},
                     {{9.6f, 0.0f, -19.0f}, 1.4f, 3.0f, AppearanceType::ClimbUp}}};
    }
}

}  // namespace

void BuildBattleGameplay(int sceneIndex) {
    GameObject* battle = GameObject::Create("Gameplay");
    auto* gameplay = battle->AddComponent<Gameplay>();
    int index = 0;
    for (const SpawnArea& area : SpawnsOf(static_cast<SceneID>(sceneIndex))) {
        GameObject* point = GameObject::Create("ZombieSpawnPoint" + std::to_string(index++));
        point->transform().SetParent(&battle->transform(), false);
        point->transform().SetLocalPosition(area.centre);
        // Facing the player, so that "along" runs towards it.
        point->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        point->transform().SetLocalScale({area.width, 1.0f, area.length});
        point->AddComponent<ZombiePlacement>()->appearanceType = area.appearance;
        gameplay->zombieSpawnPoints.emplace_back(&point->transform());
    }
}

}  // namespace holdout::content
