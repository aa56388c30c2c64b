#include "game/config/framework/ConfigCheck.h"

#include "game/config/framework/ConfigManager.h"
#include "game/config/framework/IConfigDataTable.h"

namespace holdout {

int CheckConfig(std::ostream& out) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    bool allLoaded = true;
    for (const ConfigManager::LoadReport& report : registry.loadReports()) {
        if (report.error) {
            allLoaded = false;
            out << report.slot << " failed: " << *report.error << '\n';
        } else {
            out << report.slot << " rows=" << report.table->count() << " loaded\n";
        }
    }
    return allLoaded ? 0 : 1;
}

}  // namespace holdout
