#include "game/enemies/animation/AnimConst.h"

#include <string>

namespace holdout {

namespace {

AnimConfig FamilyFiles(const std::string& family, bool isNeedLoaded) {
    const std::string folder = "Config/Animation/" + family;
    return AnimConfig(folder + "_Animations", folder + "_States", folder + "_Transitions", isNeedLoaded);
}

}  // namespace

const std::array<AnimConfig, AnimConst::ANIM_NAME_OF_GLOBAL_STATE>& AnimConst::animCof() {
    // The bosses' families are read on first use and let go on the way back to the map.
    static const std::array<AnimConfig, ANIM_NAME_OF_GLOBAL_STATE> table = {
        FamilyFiles("Walk", true),
        FamilyFiles("Crawl", true),
        FamilyFiles("BringShield", true),
        AnimConfig(AnimConfig::kNoFile, AnimConfig::kNoFile, AnimConfig::kNoFile, true),
        FamilyFiles("CrawlCeiling", true),
        FamilyFiles("Boss", false),
        FamilyFiles("Dog", true),
        FamilyFiles("Desmodus", true),
        FamilyFiles("Boomer", true),
        FamilyFiles("Troll", false),
        FamilyFiles("Toad", true),
    };
    return table;
}

}  // namespace holdout
