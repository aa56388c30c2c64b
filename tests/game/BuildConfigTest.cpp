// The build description per store, from the shipped "Version/Build" and from broken copies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "../engine/EngineFixture.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/config/framework/BuildConfig.h"
#include "BuildPaths.h"

using namespace holdout;

namespace {

// Builds descriptions as text in memory and loads them into a BuildConfig made by each test, so no
// entry carries over between tests. Results are checked in two places: the entries, through the
// store map and the pointer to the current one, and the number of errors in the log inherited from
// the engine fixture.
class BuildConfigTest : public enginetest::EngineTest {
protected:
    static engine::TextAsset Xml(std::string text) { return engine::TextAsset{"Build", std::move(text)}; }

    // One store element with every child, the time stamp and the later ones left out when asked.
    static std::string Store(const std::string& id, const std::string& buildVersion, bool withTimeStamp = true,
                             const std::string& debug = "TRUE", const std::string& language = "2") {
        // The flag and the language come in as text, so a test can put in values that do not
        // convert. The build version stands before the flag, so it has been read by the time a bad
        // flag is met.
        std::string xml = "<store><ID>" + id + "</ID><bundle_identifier>com.example." + id +
                          "</bundle_identifier><bundle_version>2.1.0</bundle_version>"
                          "<bundle_version_code>21</bundle_version_code><apk_name>Holdout " + id +
                          "</apk_name><build_version>" + buildVersion + "</build_version><is_debug>" + debug + "</is_debug>";
        if (withTimeStamp) {
            // The flags are spelled in mixed case on purpose, "true", "False", "fAlSe" and "True",
            // so a correct load also proves that case does not matter.
            xml += "<time_stamp>2025.03.01</time_stamp><is_goldspin>true</is_goldspin>"
                   "<is_rateinstore>False</is_rateinstore><linkrateinstore>https://example.com/rate</linkrateinstore>"
                   "<idfanpapefacebook>123456789012345</idfanpapefacebook><is_tapjoy>fAlSe</is_tapjoy>"
                   "<defaultlanguage>" + language + "</defaultlanguage><ischoiselanguage>True</ischoiselanguage>";
        }
        return xml + "</store>";
    }
};

TEST_F(BuildConfigTest, WithoutTheResourceTheDefaultsStand) {
    BuildConfig config;
    // The cast names the overload that takes an asset; the other one takes a file path.
    config.LoadConfig(static_cast<const engine::TextAsset*>(nullptr));
    ASSERT_EQ(config.dicConfigStore.size(), 4u);
    for (const char* store : {"GOOGLE", "CHINA_ANYSDK", "KOREA_NIA", "KOREA_TSTORE"}) {
        EXPECT_TRUE(config.dicConfigStore.contains(store)) << store;
    }
    // Compares addresses: the current entry is the map's own element and not a copy, so a change
    // to the map entry shows through the pointer.
    ASSERT_EQ(config.currentConfigStore, &config.dicConfigStore.at("GOOGLE"));
    EXPECT_EQ(config.currentConfigStore->buildVersion, "000");
    EXPECT_EQ(config.currentConfigStore->timeStamp, "0.0");
    EXPECT_EQ(config.currentConfigStore->bundleVersion, "1.0.0");
    EXPECT_EQ(config.currentConfigStore->buildName, "Grimfall");
    EXPECT_FALSE(config.currentConfigStore->isDebug);
    // A missing resource is an accepted case and not an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(BuildConfigTest, AStoreElementFillsItsEntryAndOnlyTheGoogleEntryIsCurrent) {
    BuildConfig config;
    // GOOGLE stands in the middle, so neither the first nor the last element read can pass for the
    // current one by position.
    const engine::TextAsset xml = Xml("<build>" + Store("KOREA_NIA", "7") + Store("GOOGLE", "123") +
                                      Store("AMAZON", "9") + "</build>");
    config.LoadConfig(&xml);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    const ConfigStore& google = *config.currentConfigStore;
    // The AMAZON entry is added after GOOGLE was read, and the pointer must still aim at the
    // GOOGLE element in the map.
    EXPECT_EQ(&google, &config.dicConfigStore.at("GOOGLE"));
    EXPECT_EQ(google.bundleIdentifier, "com.example.GOOGLE");
    EXPECT_EQ(google.bundleVersionCode, "21");
    EXPECT_EQ(google.buildVersion, "123");
    EXPECT_TRUE(google.isDebug);
    EXPECT_EQ(google.timeStamp, "2025.03.01");
    EXPECT_TRUE(google.isGoldSpin);
    EXPECT_FALSE(google.isRateInStore);
    EXPECT_EQ(google.linkRateInStore, "https://example.com/rate");
    EXPECT_EQ(google.idFanpapeFacebook, "123456789012345");
    EXPECT_FALSE(google.isTapjoy);
    EXPECT_EQ(google.defaultLanguage, 2);
    EXPECT_TRUE(google.isChoiseLanguage);
    EXPECT_EQ(config.dicConfigStore.at("KOREA_NIA").buildVersion, "7");
    // KOREA_NIA fills an entry that exists by default, while AMAZON is unknown and adds one: 4 + 1
    // = 5.
    ASSERT_EQ(config.dicConfigStore.size(), 5u);
    EXPECT_EQ(config.dicConfigStore.at("AMAZON").buildVersion, "9");
}

// There is no rollback: the entry being read keeps the values found so far, and the rest stay at
// their defaults. The KOREA_NIA element is complete, but it comes after the break and so is not
// read.
TEST_F(BuildConfigTest, AMissingElementStopsTheParseAfterTheFieldsBeforeIt) {
    BuildConfig config;
    const engine::TextAsset xml =
        Xml("<build>" + Store("GOOGLE", "321", false) + Store("KOREA_NIA", "8") + "</build>");
    config.LoadConfig(&xml);
    const ConfigStore& google = *config.currentConfigStore;
    EXPECT_EQ(google.bundleIdentifier, "com.example.GOOGLE");
    EXPECT_EQ(google.bundleVersion, "2.1.0");
    EXPECT_EQ(google.buildName, "Holdout GOOGLE");
    EXPECT_EQ(google.buildVersion, "321");
    EXPECT_TRUE(google.isDebug);
    EXPECT_EQ(google.timeStamp, "0.0") << "the fields from the missing one on keep their values";
    EXPECT_EQ(google.defaultLanguage, 0);
    EXPECT_EQ(config.dicConfigStore.at("KOREA_NIA").buildVersion, "000") << "later stores are not read";
    EXPECT_TRUE(log.Contains("time_stamp"));
    // One error for the whole load, although eight elements are missing: the first missing one
    // ends the parse.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(BuildConfigTest, ValuesThatDoNotConvertAndBrokenXmlAreLogged) {
    const struct {
        const char* name;
        std::string text;
        // What the current entry holds after the load. A bad value later in the element leaves the
        // version already read, 5 or 6; malformed XML is refused as a whole, so the default "000"
        // stays even though the ID is in the text.
        const char* buildVersion;
    } cases[] = {
        {"a flag that is not True or False", "<b>" + Store("GOOGLE", "5", true, "yes") + "</b>", "5"},
        {"a language that is not a number", "<b>" + Store("GOOGLE", "6", true, "True", "two") + "</b>", "6"},
        {"malformed XML", "<b><store><ID>GOOGLE</ID>", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so the count of one below belongs to this case alone.
        log.Clear();
        BuildConfig config;
        const engine::TextAsset xml = Xml(c.text);
        config.LoadConfig(&xml);
        EXPECT_EQ(config.currentConfigStore->buildVersion, c.buildVersion);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(BuildConfigTest, LoadingAgainStartsFromTheDefaults) {
    BuildConfig config;
    const engine::TextAsset xml = Xml("<build>" + Store("GOOGLE", "44") + Store("OTHER", "1") + "</build>");
    config.LoadConfig(&xml);
    // The second load finds nothing to read, yet it has to drop both the version 44 and the extra
    // OTHER entry, taking the map from five entries back to four.
    config.LoadConfig(static_cast<const engine::TextAsset*>(nullptr));
    EXPECT_EQ(config.currentConfigStore->buildVersion, "000");
    EXPECT_EQ(config.dicConfigStore.size(), 4u);
}

TEST_F(BuildConfigTest, AFileOnDiskIsReadWhenItExists) {
    // The process ID in the name keeps test processes running at the same time from using the same
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("holdout-build-" + std::to_string(::getpid()) + ".xml");
    BuildConfig config;
    // The file does not exist yet: the defaults stand and nothing is logged.
    config.LoadConfig(file.string());
    EXPECT_EQ(config.currentConfigStore->buildVersion, "000");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is loaded.
    std::ofstream(file) << "<build>" << Store("GOOGLE", "77", false) << "</build>";
    config.LoadConfig(file.string());
    EXPECT_EQ(config.currentConfigStore->buildVersion, "77");
    EXPECT_TRUE(log.Contains("Fail to read configuration file: " + file.string()));
    // The missing time stamp logs one error, as it does for an asset, and loading from a path adds
    // a second one that names the file.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    std::filesystem::remove(file);
}

TEST_F(BuildConfigTest, TheShippedDescriptionReadsWhole) {
    engine::Resources::SetRoot(HOLDOUT_SOURCE_ASSETS);
    // The shared pointer keeps the asset alive while the raw pointer from it is in use below.
    const std::shared_ptr<engine::TextAsset> xml = engine::Resources::Load<engine::TextAsset>("Version/Build");
    ASSERT_NE(xml, nullptr);
    BuildConfig config;
    config.LoadConfig(xml.get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Values that differ from the defaults prove that the resource was read, since a load that
    // finds nothing leaves the defaults without logging an error.
    EXPECT_NE(config.currentConfigStore->buildVersion, BuildConfig::DEFAULT_VERSION);
    EXPECT_NE(config.currentConfigStore->timeStamp, BuildConfig::DEFAULT_TIME_STAMP);
    int buildNumber = 0;
    // The shipped build version has to be a whole number above zero, so the default "000" would
    // fail here as well.
    EXPECT_TRUE(engine::text::TryParseInt32(config.currentConfigStore->buildVersion, buildNumber));
    EXPECT_GT(buildNumber, 0);
}

}  // namespace
