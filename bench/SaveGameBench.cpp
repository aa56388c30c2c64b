/*
 * Times KvSystem::SaveGame on a hub whose user data has been filled by hand. The game is first set
 * up in a temporary folder: storage is opened and the scenes are registered before scene 0 is
 * loaded and run for one frame. Only then is the hub fetched and filled, as it is expected to
 * exist by that time. The record stays as it is between iterations, so each one saves the same
 * data.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/Scenes.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/hub/KvSystem.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// A long-played record: every weapon owned, a map full of missions, the quests and
// achievements running, and the gift-code list full.
void FillFullRecord(holdout::KvSystem& hub) {
    // A reference, so everything below is written into the hub's own record and not into a copy.
    holdout::UserData& r = hub.userData;
    for (int weapon = 1; weapon <= 16; ++weapon) {
        // The remainder varies the values: weapon 10 gets 10, weapon 11 gets 0 and weapon 16 gets
        // 5.
        r.inventory.Set(weapon, weapon % 11);
        r.unlockinventory.Set(weapon, weapon);
        r.ammoInventory.Set(weapon, 300 + weapon);
        r.inventoryOverHeat.Set(weapon, std::to_string(441000000 + weapon));
    }
    for (int position = 1; position <= 40; ++position) {
        // Positions end at 40 and the remainder at 6, so both casts to a byte keep their value.
        r.dicMission.Set(position, {1000 + position, static_cast<uint8_t>(position % 7), static_cast<uint8_t>(position)});
    }
    for (int armor = 1; armor <= 5; ++armor) {
        r.armor.Set(armor, {armor * 3, 150});
    }
    for (int slot = 0; slot < 5; ++slot) {
        // The first number, 100 plus the slot, is also the key in the two maps below, so status
        // and loop count belong to the quests set here. Quests 100, 102 and 104 are marked
        // received.
        r.questMissionData.Set(slot, {100 + slot, holdout::QuestType::KillZombies, 50, 7, 3, -1, 600, false, 2});
        r.questReceivedStatus.Set(100 + slot, slot % 2 == 0);
        r.questLoopCount.Set(100 + slot, slot);
    }
    for (int type = 1; type <= 24; ++type) {
        r.currAchievementData.Set(static_cast<holdout::AchievementType>(type), type * 100);
        r.listAchievedId.push_back(type);
        r.achievementLoopCount.Set(type, 1);
    }
    for (int code = 0; code < 100; ++code) {
        r.usedGiftCode.push_back("GIFTCODE" + std::to_string(code));
    }
    r.remainFreeSpinTime = {3600.0f, 0.0f, 120.5f};
    r.dataPreviewZombie = "[1][2][3][4][5][6][7][8][9][10][11][12]";
    r.tutorialStep = 1000;
    r.isSynchonized = false;
    // The state belongs to the hub itself, not to the user data filled above.
    hub.gameCurState = holdout::GameState::GAME_STATE_MAP;
}

void SaveGameOfAFullRecord(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "holdout-savegame-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const fs::path dataDir = pattern;
    engine::Application::Reset();
    engine::Resources::SetRoot(HOLDOUT_SOURCE_ASSETS);
    engine::PlayerPrefs::Open(dataDir);
    engine::Platform::SetDataDir(dataDir);
    holdout::content::RegisterScenes();
    engine::SceneLoader::LoadScene(0);
    engine::Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    holdout::KvSystem& hub = *holdout::KvSystem::instance();
    FillFullRecord(hub);

    for (auto _ : state) {
        hub.SaveGame();
    }

    // The scene goes first, then the global data and the store, and the folder last, once the
    // store in it is closed.
    engine::Application::Reset();
    holdout::GlobalData::Clear();
    engine::PlayerPrefs::Close();
    fs::remove_all(dataDir);
}

}  // namespace

BENCHMARK(SaveGameOfAFullRecord)->Unit(benchmark::kMillisecond);
