/*
 * Checks that fog set by one scene does not leak into the next: the first scene turns fog on, the
 * second records what its builder sees, and each is loaded in turn and followed by one frame.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/RenderSettings.h"

using namespace engine;
using namespace enginetest;

namespace {

using RenderSettingsTest = EngineTest;

TEST_F(RenderSettingsTest, FogGoesBackToDefaultsBeforeEachSceneBuilds) {
    // Starts as true, so the later false also proves that the second builder ran.
    bool fogSeenByBuilder = true;
    SceneLoader::Register(0, "Foggy", [] {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Linear);
        RenderSettings::SetFogEndDistance(40.0f);
    });
    SceneLoader::Register(1, "Clear", [&] { fogSeenByBuilder = RenderSettings::fog(); });

    SceneLoader::LoadScene(0);
    Frames(1);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 40.0f);

    SceneLoader::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(fogSeenByBuilder);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogSettings{}.mode);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), FogSettings{}.endDistance);
}

}  // namespace
