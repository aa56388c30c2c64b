/*
 * Registers the game's scenes with the loader and builds their contents in code. RegisterScenes
 * only stores builders; a builder runs when its scene is loaded. BuildSplash sets up the
 * interface, the managers and the hub that later scenes lean on, BuildMap adds the map screen and
 * a model city, and BuildBattlePlace assembles a battle from its light, player, room, effects and
 * gameplay. The navigation mesh closes a battle's build, since it is made from what already stands
 * in the scene.
 */
#include "game/content/Scenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UISprite.h"
#include "game/content/BattlePlaces.h"
#include "game/content/BattleScene.h"
#include "game/content/Interface.h"
#include "game/content/Props.h"
#include "game/content/effects/EffectManagers.h"
#include "game/content/effects/PlaceAmbience.h"
#include "game/content/effects/ResidentEffects.h"
#include "game/content/enemies/ZombieTemplates.h"
#include "game/content/player/PlayerContent.h"
#include "game/content/player/WeaponModels.h"
#include "game/content/ui/UiTemplates.h"
#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "game/ui/framework/GuiManager.h"
#include "game/content/ui/screens/LogoScreen.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/GameTypes.h"
#include "game/core/hub/KvSystem.h"
#include "game/core/hub/SceneManager.h"
#include "engine/pool/Pool.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/progression/cloud/FastLogin.h"
#include "game/progression/cloud/HttpClient.h"
#include "game/progression/cloud/KvClient.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/PushNotification.h"
#include "game/services/StartBattleNotification.h"
#include "game/services/TrackingManager.h"
#include "game/ui/map/BoTextureDu.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/KvCutsceneManager.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// A dark street at night behind the start menu: crates, a barrel fire, figures in the fog.
void BuildSplashBackdrop() {
    // The background and the fog below share one colour, so distant shapes fade into the sky
    // without an edge.
    SceneCamera({0.0f, 2.2f, -9.0f}, {0.0f, 1.2f, 0.0f}, {0.05f, 0.06f, 0.09f, 1.0f});
    SunAndFog({0.55f, 0.6f, 0.8f, 1.0f}, 0.35f, {0.05f, 0.06f, 0.09f, 1.0f}, 6.0f, 26.0f);
    // Straight above the barrel, at the same x and z, so the barrel seems to burn.
    PointLight("Fire Light", {2.5f, 1.4f, -1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}, 2.0f, 7.0f);
    Prop("Street", engine::PrimitiveType::Plane, {0, 0, 6}, {4, 1, 4}, {0.22f, 0.22f, 0.24f});
    Prop("Crate", engine::PrimitiveType::Box, {-2.8f, 0.6f, 0.5f}, {1.2f, 1.2f, 1.2f}, {0.55f, 0.4f, 0.25f}, 20.0f);
    Prop("Barrel", engine::PrimitiveType::Cylinder, {2.5f, 0.55f, -1.0f}, {0.8f, 0.55f, 0.8f}, {0.45f, 0.18f, 0.15f});
    for (int i = 0; i < 5; ++i) {
        const float x = -3.0f + 1.5f * static_cast<float>(i);
        // The remainder scatters the row in depth: for i from 0 to 4 z is 7, 10, 9, 8 and 7, while
        // x runs evenly from -3 to 3.
        const float z = 7.0f + static_cast<float>((i * 7) % 4);
        Prop("Figure", engine::PrimitiveType::Capsule, {x, 1.0f, z}, {0.5f, 1.0f, 0.5f}, {0.3f, 0.42f, 0.3f});
    }
    for (int i = 0; i < 6; ++i) {
        // Heights run 6, 8, 10 and repeat, around a fixed centre at y 3. The row stands 25 units
        // in front of the camera, just short of the fog's end at 26, so only faint outlines
        // remain.
        Prop("Building", engine::PrimitiveType::Box, {-9.0f + 3.6f * static_cast<float>(i), 3.0f, 16.0f},
             {3.4f, 6.0f + static_cast<float>(i % 3) * 2.0f, 3.0f}, {0.16f, 0.17f, 0.2f});
    }
}

void BuildHub() {
    GameObject* object = GameObject::Create("KvSystem");
    object->AddComponent<GlobalData>();
    GameObject* zombies = Child(object, "ZombiePoolManager");
    // The pool is made under the manager's own constant and before the manager is added, so it
    // exists when the manager first needs it.
    engine::PoolManager::Create(ZombiePoolManager::kPoolName, zombies);
    zombies->AddComponent<ZombiePoolManager>();
    // The walkers' explorers, kept with the hub through every load.
    GameObject* explorers = Child(object, "ExplorerPool");
    auto* tracking = Child(object, "TrackingManager")->AddComponent<TrackingManager>();
    auto* client = Child(object, "KvClient")->AddComponent<KvClient>();
    auto* quests = Child(object, "QuestManager")->AddComponent<QuestManager>();
    Child(object, "HttpClient")->AddComponent<HttpClient>();
    Child(object, "StartBattleNotification")->AddComponent<StartBattleNotification>();
    Child(object, "AppsFlyerManager")->AddComponent<AppsFlyerManager>();
    Child(object, "PushNotification")->AddComponent<PushNotification>();
    // Added after its services, so it also follows them in wake order. The links below are plain
    // pointers to components on its child objects; a new service needs both its child and its link
    // here.
    auto* hub = object->AddComponent<KvSystem>();
    hub->isLoadData = true;
    hub->trackingManager = tracking;
    hub->questManager = quests;
    hub->client = client;
    hub->explorerPool = engine::PoolManager::Create("ExplorerPool", explorers);
    // A root object of its own, not a child of the hub, which only points to it.
    GameObject* sceneHelper = GameObject::Create("SceneManager");
    auto* scenes = sceneHelper->AddComponent<SceneManager>();
    scenes->uiLoading = Child(sceneHelper, "UILoading");
    hub->sceneManager = scenes;
    // Placed once the hub's links are filled in.
    PlaceUi("Prefab/UI/SuperMenu");
}

}  // namespace

void BuildSplash() {
    // Creation order is wake order: the hub's creation reaches the others.
    InterfaceRoot();
    PlaceUi("Prefab/UI/TransitionManager");
    PlaceUi("Prefab/UI/LoadingManager");
    PlaceUi("Prefab/UI/GuiManager");
    PlaceUi("Prefab/UI/KvMessageBox");
    PlaceUi("Prefab/UI/KvNofitication");
    GameObject::Create("FastLogin")->AddComponent<FastLogin>();
    BuildEffectManagers();
    BuildHub();
    BuildSplashBackdrop();
    BuildLogoScreen();
}

// The map screen is made with the first map and lives with the interface from then on.
void PlaceMapScreen() {
    // The GuiManager must exist by now; BuildSplash places it. Its bigMap doubles as the mark that
    // the screen was made, so a second visit to the map leaves here.
    GuiManager* gui = GuiManager::instance();
    if (gui->bigMap) {
        return;
    }
    GameObject* screen = engine::Templates::Instantiate("Prefab/UI/BigMap", &InterfaceRoot()->transform());
    // Leaves bigMap unset, so the next load of the map tries again.
    if (!screen) {
        return;
    }
    // The template's root object must carry the ControlMap2D, as the steps below work through this
    // pointer.
    auto* map = screen->GetComponent<ControlMap2D>();
    gui->bigMap = map;
    if (engine::Transform* main = screen->transform().Find("MapMain")) {
        gui->mapGO = &main->gameObject();
    }
    // The texture release runs while the map screen is hidden, so it lives beside it.
    GameObject* textures = GameObject::Create("MapTextures");
    textures->transform().SetParent(&InterfaceRoot()->transform(), false);
    map->botexture = textures->AddComponent<BoTextureDu>();
    // Shown when the map's loading ends, which it listens for from now on.
    map->AddCallBack();
    // Hidden last, when the texture release and the callbacks are in place.
    map->Hide();
}

void BuildMap() {
    GameObject::Create("Map");
    PlaceMapScreen();
    GameObject::Create("KvCutsceneManager")->AddComponent<KvCutsceneManager>();
    // The city seen from above: five districts, one for each battle place.
    SceneCamera({0.0f, 26.0f, -14.0f}, {0.0f, 0.0f, 2.0f}, {0.07f, 0.09f, 0.12f, 1.0f});
    SunAndFog({1.0f, 0.95f, 0.85f, 1.0f}, 0.8f, {0.07f, 0.09f, 0.12f, 1.0f}, 30.0f, 70.0f);
    Prop("Ground", engine::PrimitiveType::Plane, {0, 0, 0}, {6, 1, 5}, {0.26f, 0.3f, 0.24f});
    // One colour for each district; the array's length and the loop's bound of five must change
    // together.
    const engine::Color districts[] = {{0.7f, 0.78f, 0.74f}, {0.5f, 0.5f, 0.55f}, {0.45f, 0.32f, 0.28f},
                                       {0.62f, 0.56f, 0.32f}, {0.38f, 0.4f, 0.52f}};
    for (int i = 0; i < 5; ++i) {
        const float x = -16.0f + 8.0f * static_cast<float>(i);
        // Districts stand 8 apart from x -16 to 16 and zigzag in depth: 0, 2 and 4 at z 4, 1 and 3
        // at z -3.
        const float z = (i % 2 == 0) ? 4.0f : -3.0f;
        for (int b = 0; b < 4; ++b) {
            // Four blocks form a two by two grid: b % 2 picks the column, b / 2 the row, each 1.3
            // off the district's centre. Blocks 2 wide at a spacing of 2.6 leave a street of 0.6.
            const float bx = x + static_cast<float>(b % 2) * 2.6f - 1.3f;
            const float bz = z + static_cast<float>(b / 2) * 2.6f - 1.3f;
            // Between 1 and 3: district 1 gets 2, 3, 1 and 2. Half the height is used as the
            // centre's y, so that each block rests on the ground.
            const float height = 1.0f + static_cast<float>((i + b) % 3);
            Prop("Block", engine::PrimitiveType::Box, {bx, height / 2.0f, bz}, {2.0f, height, 2.0f}, districts[i]);
        }
        // At 4.5 the marker floats clear of the tallest block, which ends at 3.
        Prop("Marker", engine::PrimitiveType::Sphere, {x, 4.5f, z}, {0.9f, 0.9f, 0.9f}, {0.95f, 0.35f, 0.2f});
    }
}

void BuildBattleNavMesh() {
    // The floor, the walls and the cover: the zombies and the player never feed the mesh.
    engine::NavMeshBuildSettings settings;
    // The widest walker's radius.
    settings.agentRadius = 0.5f;
    // The layer numbers become bits of a mask. An object on a layer outside these two is ignored,
    // neither floor nor obstacle, so new scenery needs one of them to count.
    settings.walkableLayerMask = (1 << static_cast<int>(KvLayer::Ground)) | (1 << static_cast<int>(KvLayer::DynamicObject));
    // A failed build is only logged: the scene still opens, but without a new mesh to walk on.
    if (!engine::NavMesh::Build(settings)) {
        engine::Log::Error("The battle place has no walkable floor");
    }
}

void BuildBattlePlace(int sceneIndex) {
    const auto place = static_cast<SceneID>(sceneIndex);
    GameObject::Create(SceneIDName(place));
    BuildPlaceLight(place);
    BuildBattlePlayer(sceneIndex);
    BuildPlaceRoom(place);
    BuildParticleEffects({0.0f, 1.5f, -0.5f});
    BuildPlaceAmbience(static_cast<SceneID>(sceneIndex));
    BuildWeaponPlaceParts();
    BuildBattleGameplay(sceneIndex);
    // Last, because the mesh is built from the floor and cover that the steps above have put in
    // place. Anything added afterwards is not part of it.
    BuildBattleNavMesh();
}

void RegisterScenes() {
    // Layers and templates come before the scenes, so whatever a builder instantiates is already
    // registered when the first scene loads.
    KvUtil::NameLayers();
    RegisterPlayerTemplates();
    RegisterZombieTemplates();
    // The scenes' screens are made from the interface templates.
    RegisterUiTemplates();
    engine::SceneLoader::Register(static_cast<int>(SceneID::Splash), "Splash", BuildSplash);
    engine::SceneLoader::Register(static_cast<int>(SceneID::Map), "Map", BuildMap);
    // Both ends are included, and the battle places must stay consecutive in SceneID: a place
    // added outside this range would not be registered.
    for (int index = static_cast<int>(SceneID::Hospital); index <= static_cast<int>(SceneID::City_Corner); ++index) {
        engine::SceneLoader::Register(index, SceneIDName(static_cast<SceneID>(index)),
                                       [index] { BuildBattlePlace(index); });
    }
}

}  // namespace holdout::content
