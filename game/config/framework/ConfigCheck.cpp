/*
 * Runs the registry's load and turns its reports into text lines and an exit status. It goes on
 * after a failure, so one run shows the state of each reported table.
 */
#include "game/config/framework/ConfigCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/config/framework/ConfigManager.h"
#include "game/config/framework/IConfigDataTable.h"

namespace holdout {

namespace {

// The game cannot play a battle, buy an upgrade or show a text without a row in these.
constexpr std::array<std::string_view, 9> kNeededTables = {
    "configMission", "configBattle",       "configPosition",        "configZombie",        "configItem",
    "configUpgradeItem", "configUpgradeArmor", "configResourceString", "configLocalizeStatic",
};

// Names are compared exactly with the slot names that ConfigManager::Init passes to Load, so
// renaming a slot there means renaming it in the list too.
bool IsNeeded(std::string_view slot) {
    return std::find(kNeededTables.begin(), kNeededTables.end(), slot) != kNeededTables.end();
}

}  // namespace

int CheckConfig(std::ostream& out) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    bool allLoaded = true;
    for (const ConfigManager::LoadReport& report : registry.loadReports()) {
        // The error is tested first because a table that failed midway may still hold rows.
        if (report.error) {
            allLoaded = false;
            out << report.slot << " failed: " << *report.error << '\n';
        } else if (report.table->count() == 0 && IsNeeded(report.slot)) {
            allLoaded = false;
            out << report.slot << " failed: no rows, and the game cannot play without them\n";
        } else {
            // An empty table outside the needed list is accepted and printed as rows=0.
            out << report.slot << " rows=" << report.table->count() << " loaded\n";
        }
    }
    return allLoaded ? 0 : 1;
}

}  // namespace holdout
