// The registry over the shipped tables, and over copies of them with one table broken.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "../engine/EngineFixture.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "game/config/framework/ConfigCheck.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/framework/IConfigDataTable.h"
#include "game/config/tables/ConfigGiftRoute.h"
#include "game/config/tables/ConfigGiftRouteReward.h"
#include "game/config/tables/ConfigKey.h"
#include "game/config/tables/ConfigOBRandomScene.h"
#include "game/config/tables/ConfigParam.h"
#include "game/config/tables/ConfigRateCompetency.h"
#include "game/config/tables/ConfigRateGroupZombie.h"
#include "game/config/tables/ConfigWaveBattle.h"
#include "game/config/tables/ConfigZombieType.h"
#include "game/player/controller/VelocityParam.h"
#include "game/services/TapjoyKey.h"
#include "BuildPaths.h"

using namespace holdout;
namespace fs = std::filesystem;

namespace {

// The 41 tables of the game's own load order, then the shop, the three parameter tables and
// the two gift route tables.
constexpr size_t kLoadedTables = 47;

// Loads the registry from the shipped tables, or from a scratch copy with a file removed or
// rewritten, and judges the outcome by loadReports and the log. SetUp gives the test its own
// scratch and data folders; CopyShippedTables then moves the resource root, so it has to run
// before Init. Init leaves filled slots alone, so loading different files within one test needs
// Application::Reset in between. Load steps tied to a table copy its values into static fields
// such as those of VelocityParam and TapjoyKey.
class ConfigManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name together keep test processes that run at the same time
        // out of each other's folder.
        scratch = fs::temp_directory_path() / ("holdout-config-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(scratch);
        fs::create_directories(scratch / "data");
        // The developer's own key settings must not reach the tests.
        for (int row = 1; row <= 4; ++row) {
            ::unsetenv(("HOLDOUT_KEY_" + std::to_string(row)).c_str());
        }
        // The data folder is where the key test puts its keys.json, so it is set before a test can
        // call Init.
        engine::Platform::SetDataDir(scratch / "data");
    }

    void TearDown() override {
        // Environment variables belong to the whole process, so a key set by one test would
        // otherwise reach the next.
        for (int row = 1; row <= 4; ++row) {
            ::unsetenv(("HOLDOUT_KEY_" + std::to_string(row)).c_str());
        }
        EngineTest::TearDown();
        fs::remove_all(scratch);
    }

    // A copy of the shipped tables to break, used as the assets folder.
    fs::path CopyShippedTables() {
        // The root becomes the folder above Config, while the returned path is Config itself,
        // ready to be joined with names such as Map/ConfigBattle.txt. The copy does not overwrite,
        // so it fails if the files are already there; a second call within a test needs the assets
        // folder removed first.
        const fs::path assets = scratch / "assets";
        fs::create_directories(assets);
        fs::copy(fs::path(HOLDOUT_SOURCE_ASSETS) / "Config", assets / "Config", fs::copy_options::recursive);
        engine::Resources::SetRoot(assets);
        return assets / "Config";
    }

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next line runs. Binary mode keeps the line ends as given.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    // Gives null for a slot that has no report. Callers here use the result at once, so the slot
    // they name must have been filled by Init.
    static const ConfigManager::LoadReport* Report(std::string_view slot) {
        for (const ConfigManager::LoadReport& report : ConfigManager::instance().loadReports()) {
            if (report.slot == slot) {
                return &report;
            }
        }
        return nullptr;
    }

    // Every slot Init filled loaded, except the one named.
    static void ExpectAllLoadedExcept(std::string_view failing) {
        // An empty name matches no slot, so passing one demands that every table loaded. A table
        // that failed still has a report and a table object, but that object is not marked as
        // loaded.
        const auto& reports = ConfigManager::instance().loadReports();
        EXPECT_EQ(reports.size(), kLoadedTables);
        for (const ConfigManager::LoadReport& report : reports) {
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_NE(report.table, nullptr) << report.slot;
            if (report.slot == failing) {
                EXPECT_TRUE(report.error.has_value()) << report.slot;
                EXPECT_FALSE(report.table->isLoaded()) << report.slot;
            } else {
                EXPECT_FALSE(report.error.has_value()) << report.slot << ": " << report.error.value_or("");
                EXPECT_TRUE(report.table->isLoaded()) << report.slot;
            }
        }
    }

    fs::path scratch;
};

TEST_F(ConfigManagerTest, LoadsEveryShippedTable) {
    ConfigManager::instance().Init();
    ExpectAllLoadedExcept("");
    for (const ConfigManager::LoadReport& report : ConfigManager::instance().loadReports()) {
        // A file with nothing but a header also counts as loaded, so the rows are checked
        // separately.
        EXPECT_GT(report.table->count(), 0) << report.slot;
    }
    EXPECT_TRUE(log.Contains("Init Config"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ConfigManagerTest, LoadsInTheFixedOrder) {
    ConfigManager::instance().Init();
    const auto& reports = ConfigManager::instance().loadReports();
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(reports.size(), kLoadedTables);
    // Positions count from zero: 0 to 40 are the game's own order, 41 is the shop, 42 to 44 are
    // the parameter tables and 45 and 46 the gift route tables. A table inserted earlier shifts
    // the later positions.
    EXPECT_EQ(reports[0].slot, "configMission");
    EXPECT_EQ(reports[14].slot, "configTapjoyKey");
    EXPECT_EQ(reports[22].slot, "configPosition");
    EXPECT_EQ(reports[23].slot, "configBattle");
    EXPECT_EQ(reports[40].slot, "configPromoPackItem");
    EXPECT_EQ(reports[42].slot, "configVelocity");
}

TEST_F(ConfigManagerTest, SlotsWithoutShippedRowsStayEmpty) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    // These slots are null after Init, not empty tables, so code that uses them has to check the
    // pointer.
    EXPECT_EQ(registry.configZombieType, nullptr);
    EXPECT_EQ(registry.configWave, nullptr);
    EXPECT_EQ(registry.configRateGroupZombie, nullptr);
    EXPECT_EQ(registry.configRateCompetency, nullptr);
    EXPECT_EQ(registry.configOBRandomScene, nullptr);
}

TEST_F(ConfigManagerTest, FilledLoadsTheTablesWhenItsSlotIsEmpty) {
    ConfigManager& registry = ConfigManager::instance();
    // Init has not run yet, so this call does the loading, and it fills the whole registry rather
    // than this one slot.
    const ConfigGiftRoute* routes = registry.Filled(registry.configGiftRoute);
    ASSERT_NE(routes, nullptr);
    EXPECT_TRUE(routes->isLoaded());
    EXPECT_EQ(registry.loadReports().size(), kLoadedTables);
    EXPECT_EQ(registry.Filled(registry.configGiftRoute), routes);
    // The registry is already loaded, so a slot without shipped rows stays null, and asking for it
    // adds no report.
    EXPECT_EQ(registry.Filled(registry.configWave), nullptr);
    EXPECT_EQ(registry.loadReports().size(), kLoadedTables);
}

TEST_F(ConfigManagerTest, TheGiftRouteTablesLoadWithTheOthers) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    const auto& reports = registry.loadReports();
    ASSERT_EQ(reports.size(), kLoadedTables);
    // Counts back from the end, so the two gift route tables have to stay last, in this order.
    EXPECT_EQ(reports[kLoadedTables - 2].slot, "configGiftRoute");
    EXPECT_EQ(reports[kLoadedTables - 1].slot, "configGiftRouteReward");
    ASSERT_NE(registry.configGiftRoute, nullptr);
    ASSERT_NE(registry.configGiftRouteReward, nullptr);
    EXPECT_TRUE(registry.configGiftRoute->GetDicRecord().has_value());
    EXPECT_GT(registry.configGiftRouteReward->sumPercent, 0.0f);
}

TEST_F(ConfigManagerTest, TheParameterTablesLoadAndTheSpeedsAreCopiedOnce) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    ASSERT_NE(registry.configVelocity, nullptr);
    ASSERT_NE(registry.configZombieBuff, nullptr);
    ASSERT_NE(registry.configZombieBoss1, nullptr);
    EXPECT_GT(registry.configZombieBuff->GetValue(3), 0.0f);
    EXPECT_GT(registry.configZombieBoss1->GetValue(1), 0.0f);
    EXPECT_GT(VelocityParam::FAST, VelocityParam::SLOW);
    // Exact equality is right for these floats because the speeds are copied from the table, row 2
    // to NORMAL and row 6 to RATE_EASY_SLOW, without any arithmetic.
    EXPECT_EQ(VelocityParam::NORMAL, registry.configVelocity->GetValue(2));
    EXPECT_EQ(VelocityParam::RATE_EASY_SLOW, registry.configVelocity->GetValue(6));
    // The difficult rates share the values of the normal ones.
    EXPECT_EQ(VelocityParam::RATE_DIFFICULT_FAST, VelocityParam::RATE_NORMAL_FAST);
    EXPECT_EQ(VelocityParam::RATE_DIFFICULT_SLOW, VelocityParam::RATE_NORMAL_SLOW);

    // A marker value: if the second Init copied the speeds again, the -1 would be gone.
    VelocityParam::FAST = -1.0f;
    registry.Init();
    EXPECT_EQ(VelocityParam::FAST, -1.0f) << "copied right after the table loaded, not on every Init";
}

TEST_F(ConfigManagerTest, ALoadStepRunsRightAfterItsTableOnlyOnTheInitThatFilledIt) {
    // Static because the step stays registered after the test returns and must not refer to dead
    // locals. The lambda can also use static variables without capturing them, and the reset below
    // allows the test to run again in one process.
    static int runs = 0;
    static bool onlyItsTableWasFilled = false;
    runs = 0;
    // A static initializer runs once per process, so repeating the test does not register the step
    // twice.
    [[maybe_unused]] static const bool registered = ConfigManager::AddLoadStep(
        "configTapjoyKey", "ConfigManagerTest step",
        [] {
            const ConfigManager& registry = ConfigManager::instance();
            ++runs;
            // True only if the step ran between the two tables: the key slot is filled and a slot
            // later in the order is still empty.
            onlyItsTableWasFilled = registry.configTapjoyKey && !registry.configAchievement;
        },
        ConfigManager::LoadStepRun::WhenFilled);
    // The second Init finds the slot already filled, so a WhenFilled step must not run again.
    ConfigManager::instance().Init();
    ConfigManager::instance().Init();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onlyItsTableWasFilled);
}

TEST_F(ConfigManagerTest, ASecondInitChangesNoTable) {
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    // The pointer would show a replaced table, the row count below one whose rows were appended a
    // second time.
    const IConfigDataTable* battles = Report("configBattle")->table;
    const int battleRows = battles->count();
    registry.Init();
    EXPECT_EQ(registry.loadReports().size(), kLoadedTables);
    EXPECT_EQ(Report("configBattle")->table, battles);
    EXPECT_EQ(battles->count(), battleRows);
}

TEST_F(ConfigManagerTest, AMissingResourceLeavesEveryOtherTableLoaded) {
    // The file, the slot and the name in the log are separate texts and can differ, as in the last
    // case: ConfigPromoPacksItems, configPromoPackItem and ConfigPromoPack.
    const struct {
        const char* file;
        const char* slot;
        const char* name;
    } cases[] = {
        {"Map/ConfigMission.txt", "configMission", "ConfigMission"},
        {"Map/ConfigBattle.txt", "configBattle", "ConfigBattle"},
        {"PromoPack/ConfigPromoPacksItems.txt", "configPromoPackItem", "ConfigPromoPack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts over: the reset empties the slots so that Init loads again, the cleared
        // log cannot match a line from the case before, and the old copy has to go because copying
        // does not overwrite.
        engine::Application::Reset();
        log.Clear();
        fs::remove_all(scratch / "assets");
        const fs::path tables = CopyShippedTables();
        fs::remove(tables / c.file);
        ConfigManager::instance().Init();
        ExpectAllLoadedExcept(c.slot);
        EXPECT_EQ(Report(c.slot)->table->count(), 0);
        EXPECT_EQ(Report(c.slot)->error, "Asset data is invalid");
        EXPECT_TRUE(log.Contains(std::string("Load Config ") + c.name + " Error = Asset data is invalid"));
    }
}

TEST_F(ConfigManagerTest, AMissingSpeedTableLeavesTheSpeedsAtZero) {
    const fs::path tables = CopyShippedTables();
    fs::remove(tables / "Zombie/ConfigVelocity.txt");
    ConfigManager::instance().Init();
    ExpectAllLoadedExcept("configVelocity");
    EXPECT_EQ(VelocityParam::FAST, 0.0f);
    // The copy step runs even though its table failed. The table has no index then, so the first
    // lookup is what gets logged, and the speeds are never written.
    EXPECT_TRUE(log.Contains("VelocityParam.LoadParam Error = Index not found 1: paramId"));
}

TEST_F(ConfigManagerTest, ABrokenKeyTableDoesNotStopTheTablesAfterIt) {
    const fs::path tables = CopyShippedTables();
    // The id column holds numbers, so "one" rejects the whole table. The key step then finds no
    // index and leaves the keys empty.
    Write(tables / "TapjoyKey.txt", "paramId\tname\tkey\none\tAPP_ID_ANDROID\tplaceholder\n");
    ConfigManager::instance().Init();
    ExpectAllLoadedExcept("configTapjoyKey");
    EXPECT_TRUE(log.Contains("TapjoyKey.LoadParam Error = Index not found 1: paramId"));
    EXPECT_EQ(TapjoyKey::APP_ID_ANDROID, "");

    // A failed table still fills its slot, so another Init neither retries it nor adds a report.
    ConfigManager::instance().Init();
    EXPECT_EQ(ConfigManager::instance().loadReports().size(), kLoadedTables);
}

TEST_F(ConfigManagerTest, AKeyRowThatIsMissingReadsAsEmptyText) {
    const fs::path tables = CopyShippedTables();
    // Row 4 is left out. Its key, SECRET_ID_IOS, then reads as empty text, as does the unknown id
    // 9, and neither is logged as an error.
    Write(tables / "TapjoyKey.txt", "paramId\tname\tkey\n1\tA\tapp-a\n2\tB\tsecret-a\n3\tC\tapp-i\n");
    ConfigManager::instance().Init();
    ExpectAllLoadedExcept("");
    EXPECT_EQ(TapjoyKey::APP_ID_IOS, "app-i");
    EXPECT_EQ(TapjoyKey::SECRET_ID_IOS, "");
    EXPECT_EQ(ConfigManager::instance().configTapjoyKey->GetValue(9), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ConfigManagerTest, InstallationSettingsReplaceTheShippedPlaceholderKeys) {
    // Row 2 is set in both places and row 4 only in the file. The environment wins for row 2, the
    // file supplies row 4, and rows 1 and 3 keep the table's values. Both settings must be in
    // place before Init.
    Write(scratch / "data" / "keys.json", R"({"2": "file-secret-a", "4": "file-secret-i"})");
    ::setenv("HOLDOUT_KEY_2", "env-secret-a", 1);
    ConfigManager& registry = ConfigManager::instance();
    registry.Init();
    // Compared with the table rather than with a literal, so the test does not depend on the
    // shipped text.
    EXPECT_EQ(TapjoyKey::APP_ID_ANDROID, registry.configTapjoyKey->GetValue(1));
    EXPECT_EQ(TapjoyKey::SECRET_ID_ANDROID, "env-secret-a");
    EXPECT_EQ(TapjoyKey::APP_ID_IOS, registry.configTapjoyKey->GetValue(3));
    EXPECT_EQ(TapjoyKey::SECRET_ID_IOS, "file-secret-i");
    // The replacement values set above contain "secret", so finding that word in a log line would
    // mean a key had been written out.
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    }
}

TEST_F(ConfigManagerTest, TheCheckListsEveryTableAndFailsWhenOneFails) {
    std::ostringstream shipped;
    EXPECT_EQ(CheckConfig(shipped), 0);
    std::istringstream lines(shipped.str());
    std::string line;
    size_t count = 0;
    // The check prints one line per table, so the number of lines has to equal the number of
    // tables.
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_NE(line.find(" loaded"), std::string::npos) << line;
    }
    EXPECT_EQ(count, kLoadedTables);
    // Pins the whole line format, and with it the two rows of the shipped table.
    EXPECT_NE(shipped.str().find("configZombieBoss1 rows=2 loaded\n"), std::string::npos);

    // Without the reset the slots would still hold the shipped tables, and the second check would
    // not notice the removed file.
    engine::Application::Reset();
    const fs::path tables = CopyShippedTables();
    fs::remove(tables / "ConfigCombo.txt");
    std::ostringstream broken;
    EXPECT_EQ(CheckConfig(broken), 1);
    EXPECT_NE(broken.str().find("configCombo failed: Asset data is invalid\n"), std::string::npos);
}

}  // namespace
