/*
 * Checks how assets are found by a path without extension below a root folder. A loader registered
 * for a type turns such a path into an asset or null, successes are cached, and assets provided in
 * memory come before files. Root, loaders and cache are state shared through Resources, so the
 * set-up points it at the test data before each test.
 */
#include "engine/resources/Resources.h"

#include <fstream>

#include "EngineFixture.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

// A kind of asset other than text, found by its own extension.
struct FakeClip {
    std::string file;
};

std::shared_ptr<FakeClip> LoadFakeClip(const std::filesystem::path& fileWithoutExtension) {
    std::filesystem::path file = fileWithoutExtension;
    // Appends instead of replacing, so a dot in the name survives: Step.1 becomes Step.1.wav,
    // where replace_extension would give Step.wav.
    file += ".wav";
    if (!std::filesystem::exists(file)) {
        return nullptr;
    }
    return std::make_shared<FakeClip>(FakeClip{file.string()});
}

class ResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that nothing it does can undo the root and the loader
        // chosen here.
        EngineTest::SetUp();
        Resources::SetRoot(std::filesystem::path(HOLDOUT_TEST_DATA) / "resources");
        Resources::RegisterLoader<FakeClip>(LoadFakeClip);
    }
};

TEST_F(ResourcesTest, TextLoadsFromTxtXmlOrJsonWithoutByteOrderMark) {
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"Config/Mission", "id\tname\n1\tHospital\n"},
        {"Version/Build", "<Build><Version>1.0</Version></Build>\n"},
        {"Config/Remote", "{\"a\": 1}\n"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = Resources::LoadText(c.path);
        ASSERT_TRUE(text.has_value()) << c.path;
        EXPECT_EQ(*text, c.text) << c.path;
    }
    EXPECT_EQ(Resources::Load<TextAsset>("Version/Build")->name, "Build");
}

TEST_F(ResourcesTest, MissingResourceOrOneOfAnotherKindGivesNone) {
    EXPECT_FALSE(Resources::LoadText("Config/NoSuchTable").has_value());
    // The type asked for picks the loader, not the file that exists: Mission is text, so the clip
    // loader finds no Mission.wav and gives null.
    EXPECT_EQ(Resources::Load<FakeClip>("Config/Mission"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Sound/Beep"), nullptr);
    ASSERT_NE(Resources::Load<FakeClip>("Sound/Beep"), nullptr);
    EXPECT_EQ(Resources::Load<int>("Config/Mission"), nullptr) << "no loader for the kind";
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefusedWithAWarning) {
    // Refusal goes by the shape of the path, not by where it ends: the root is itself named
    // resources, so the first two lead back to the existing Mission file and are refused all the
    // same.
    const char* refused[] = {
        "../resources/Config/Mission", "Config/../../resources/Config/Mission",
        "/etc/passwd",                 "Config//Mission",
        "Config/Mission/",             "./Config/Mission",
        "Config\\Mission",             "Config/Mis*sion",
        "",
    };
    for (const char* path : refused) {
        // Cleared for each path, so that an earlier path's warning cannot pass for this one's.
        log.Clear();
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(log.Contains("Resource path refused")) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("Prefab/ObjectThrow/Zombie@Z_Boss_0001_Attack_ThowStone_0001"));
    EXPECT_TRUE(Resources::IsSafePath("Effects/FX Explosion Fireball Upward Small Ver 2"));
}

TEST_F(ResourcesTest, FailuresAreNotCachedAndUnloadDropsCachedAssets) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "holdout-resources-test";
    // Removes what an interrupted run may have left, as an old Late.txt would spoil the first
    // check.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Config");
    Resources::SetRoot(root);

    EXPECT_FALSE(Resources::LoadText("Config/Late").has_value());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the next line reads it.
    std::ofstream(root / "Config/Late.txt") << "first";
    ASSERT_EQ(Resources::LoadText("Config/Late"), "first");

    const std::shared_ptr<TextAsset> held = Resources::Load<TextAsset>("Config/Late");
    std::ofstream(root / "Config/Late.txt") << "second";
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Late"), held) << "a success is cached";
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Late"), held) << "still held, so kept";
    // Unload drops the entry by path even while held still points to the asset, so the next load
    // reads the file again.
    Resources::Unload("Config/Late");
    EXPECT_EQ(Resources::LoadText("Config/Late"), "second");
    std::filesystem::remove_all(root);
}

TEST_F(ResourcesTest, ExistenceOfFilesAndFolders) {
    EXPECT_TRUE(Resources::Exists("Config/Mission"));
    EXPECT_TRUE(Resources::Exists("Sound/Beep"));
    EXPECT_FALSE(Resources::Exists("Sound/Boop"));
    EXPECT_TRUE(Resources::FolderExists("Zombies/ZombieAsset/Lod1"));
    EXPECT_FALSE(Resources::FolderExists("Zombies/ZombieAsset/Lod2"));
    EXPECT_FALSE(Resources::FolderExists("Config/Mission"));
}

TEST_F(ResourcesTest, ProvidedAssetsComeBeforeFilesUntilForgotten) {
    auto text = std::make_shared<TextAsset>(TextAsset{"Mission", "in memory"});
    Resources::Provide<TextAsset>("Config/Mission", text);
    Resources::Provide<TextAsset>("Config/Generated", std::make_shared<TextAsset>(TextAsset{"Generated", "made"}));
    EXPECT_EQ(Resources::LoadText("Config/Mission"), "in memory");
    EXPECT_TRUE(Resources::Exists("Config/Generated"));
    // The test keeps no pointer to the generated asset, yet it stays: provided assets are not
    // counted as unused.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadText("Config/Generated"), "made");
    Resources::Forget("Config/Mission");
    EXPECT_EQ(Resources::LoadText("Config/Mission"), "id\tname\n1\tHospital\n");
}

TEST_F(ResourcesTest, ResetRestoresTheDefaultRootAndDropsProvidedAssets) {
    Resources::Provide<TextAsset>("Config/Generated", std::make_shared<TextAsset>());
    Application::Reset();
    EXPECT_EQ(Resources::Root(), std::filesystem::path(HOLDOUT_SOURCE_ASSETS));
    EXPECT_FALSE(Resources::Exists("Config/Generated"));
}

}  // namespace
