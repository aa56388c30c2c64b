// Marks the tutorial finished in a data folder's store, so that a headless script's saves are
// allowed: seed_store DATA-DIR ASSETS-DIR.

#include <cstdio>
#include <exception>

#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigTutorial.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_store DATA-DIR ASSETS-DIR\n");
        // Misuse exits with 2, apart from the 1 that a failed seeding gives.
        return 2;
    }
    try {
        engine::Resources::SetRoot(argv[2]);
        holdout::ConfigManager& config = holdout::ConfigManager::instance();
        config.Init();
        // This runs before the store is opened, so a missing table leaves DATA-DIR's store alone.
        if (!config.configTutorial) {
            std::fprintf(stderr, "seed_store: no tutorial table\n");
            return 1;
        }
        engine::PlayerPrefs::Open(argv[1]);
        // The step comes from the table, so the seed follows a change to the tutorial's length.
        engine::PlayerPrefs::SetInt("_tutorialStep", config.configTutorial->GetEndTuto());
        // Save tells of failure by its return value, not by throwing, so it needs this check
        // beside the catch below.
        if (!engine::PlayerPrefs::Save()) {
            std::fprintf(stderr, "seed_store: %s\n", engine::PlayerPrefs::LastSaveError().c_str());
            return 1;
        }
        engine::PlayerPrefs::Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seed_store: %s\n", error.what());
        return 1;
    }
    return 0;
}
