#pragma once
// The command line of holdout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace holdout::app {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    double dt = 1.0 / 60.0;
    std::optional<int> seed;
    std::string dataDir;
    std::string assetsDir;
    std::optional<std::string> clock;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string script;
    // Straight into this battle from the start menu (scripted runs only).
    std::optional<int> battle;
    std::string screenshot;
    bool report = false;
    // A small lit scene with particles in place of the game, to look at the drawing.
    bool demo = false;
    // Load every configuration table, report each and exit.
    bool checkConfig = false;
    // The log's debug lines (the per-shot and per-frame detail) on stderr too.
    bool logDebug = false;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
Options ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace holdout::app
