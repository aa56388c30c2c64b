#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/framework/ConfigManager.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Every table the registry loads, from a fresh registry each time.
void RunInit(benchmark::State& state, const fs::path& root) {
    engine::Log::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application::Reset();
        engine::Resources::SetRoot(root);
        state.ResumeTiming();
        holdout::ConfigManager::instance().Init();
    }
    engine::Application::Reset();
}

void InitOverShippedTables(benchmark::State& state) { RunInit(state, HOLDOUT_SOURCE_ASSETS); }

// A copy of the shipped tables with each one's rows repeated up to `rows` lines: a stand-in
// for the full data set until its rows are written.
fs::path GrownTables(int rows) {
    const fs::path root = fs::temp_directory_path() / ("holdout-config-bench-" + std::to_string(::getpid()));
    const fs::path source = fs::path(HOLDOUT_SOURCE_ASSETS) / "Config";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        // The skill effects table has two header lines; the others one.
        const size_t headers = entry.path().filename() == "ConfigSkillSpAbEff.txt" ? 2 : 1;
        std::vector<std::string> body;
        for (size_t i = headers; i < lines.size(); ++i) {
            if (!lines[i].starts_with("//")) {
                body.push_back(lines[i]);
            }
        }
        const fs::path target = root / "Config" / fs::relative(entry.path(), source);
        fs::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary);
        for (size_t i = 0; i < headers; ++i) {
            out << lines[i] << '\n';
        }
        for (int row = 0; !body.empty() && row < rows; ++row) {
            out << body[row % body.size()] << '\n';
        }
    }
    return root;
}

void InitOverGrownTables(benchmark::State& state) {
    const fs::path root = GrownTables(static_cast<int>(state.range(0)));
    RunInit(state, root);
    fs::remove_all(root);
}

}  // namespace

BENCHMARK(InitOverShippedTables)->Unit(benchmark::kMillisecond);
BENCHMARK(InitOverGrownTables)->Arg(1000)->Unit(benchmark::kMillisecond);
