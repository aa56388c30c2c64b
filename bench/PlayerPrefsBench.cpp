/*
 * Times PlayerPrefs::Save on a store in a temporary folder, with 100 keys rewritten before each
 * save. The rewriting happens with the clock paused, so only the save is measured.
 */
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::PlayerPrefs;

namespace {

constexpr int changedKeyCount = 100;

// A save flush of the size the game's save makes: ints, floats and texts, each changed.
void SaveOfChangedKeysToFile(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    std::string pattern = (std::filesystem::temp_directory_path() / "holdout-prefs-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X characters in place, so pattern holds the folder's
    // path only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path dataDir = pattern;
    PlayerPrefs::Open(dataDir);

    std::vector<std::string> keys;
    for (int i = 0; i < changedKeyCount; ++i) {
        keys.push_back("key" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The round goes into every value, so no key keeps its last one: key0 is 1, then 2, and
        // key1 is 0.5, then 1.0.
        ++round;
        for (int i = 0; i < changedKeyCount; ++i) {
            switch (i % 3) {
            case 0:
                PlayerPrefs::SetInt(keys[i], round + i);
                break;
            case 1:
                PlayerPrefs::SetFloat(keys[i], static_cast<float>(round) * 0.5f);
                break;
            default:
                PlayerPrefs::SetString(keys[i], "questMissionData|" + std::to_string(round));
                break;
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayerPrefs::Save());
    }
    state.SetItemsProcessed(state.iterations() * changedKeyCount);

    // The store is closed before its folder is deleted.
    PlayerPrefs::Close();
    std::filesystem::remove_all(dataDir);
}

} // namespace

BENCHMARK(SaveOfChangedKeysToFile)->Unit(benchmark::kMillisecond);
