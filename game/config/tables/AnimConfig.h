#pragma once
// The three table files of one animation set. A path of "empty" means the set has no such
// file and its loader skips it.

#include <string>
#include <utility>

namespace holdout {

struct AnimConfig {
    static constexpr const char* kNoFile = "empty";

    std::string animMapFilename;
    std::string animStateFilename;
    std::string animTransFilename;
    // Loaded with the others at start-up; otherwise on first use.
    bool isNeedLoaded = false;

    AnimConfig() = default;
    AnimConfig(std::string mapFilename, std::string stateFilename, std::string transFilename, bool needLoaded)
        : animMapFilename(std::move(mapFilename)), animStateFilename(std::move(stateFilename)),
          animTransFilename(std::move(transFilename)), isNeedLoaded(needLoaded) {}
};

}  // namespace holdout
