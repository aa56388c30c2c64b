/*
 * Checks when a requested scene is built, how several requests settle and what a stepped load
 * reports. The fixture registers two builders, each creating one object with a Noter, which writes
 * its Awake and Start with the frame number into the shared journal. Tests then run whole frames
 * and look at the journal, the active scene and the objects found by name.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"

using namespace engine;
using namespace enginetest;

namespace {

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order check compares the whole journal, so lines left by an earlier test would break
        // it.
        Journal().clear();
        SceneLoader::Register(0, "Splash", [] { GameObject::Create("SplashThing")->AddComponent<Noter>(); });
        SceneLoader::Register(1, "Map", [] { GameObject::Create("MapThing")->AddComponent<Noter>(); });
    }

    struct Noter : Behaviour {
        void Awake() override { Journal().push_back(name() + ".Awake@" + std::to_string(Time::frameCount())); }
        void Start() override { Journal().push_back(name() + ".Start@" + std::to_string(Time::frameCount())); }
        void Update() override {}
    };
};

TEST_F(SceneTest, ALoadRequestedInAFrameBuildsAtItsEndAndStartsBeforeTheNextFramesUpdates) {
    SceneLoader::LoadScene(0);
    EXPECT_EQ(SceneLoader::activeSceneIndex(), -1) << "nothing happens before the frame ends";
    Frames(1);
    EXPECT_EQ(SceneLoader::activeSceneIndex(), 0);
    Frames(1);
    // The build at the end of frame 1 runs Awake there, and Start waits for frame 2.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SplashThing.Awake@1", "SplashThing.Start@2"}));
}

TEST_F(SceneTest, LoadingByNameReplacesTheSceneAndTheLastRequestWins) {
    SceneLoader::LoadScene(0);
    Frames(1);
    SceneLoader::LoadScene(0);
    SceneLoader::LoadScene("Map");
    Frames(1);
    EXPECT_EQ(SceneLoader::activeSceneName(), "Map");
    EXPECT_EQ(GameObject::Find("SplashThing"), nullptr);
    EXPECT_NE(GameObject::Find("MapThing"), nullptr);
}

TEST_F(SceneTest, SteppedLoadReportsProgressAndRaisesCompletionAfterTheSceneIsBuilt) {
    auto operation = SceneLoader::LoadSceneAsync(1);
    bool mapExistedAtCompletion = false;
    int key = 0;
    operation->completed.Add(&key, [&] { mapExistedAtCompletion = GameObject::Find("MapThing") != nullptr; });
    std::vector<float> progress;
    // Progress is sampled after each frame, so the last sample comes from the finished load and
    // must be 1.
    while (!operation->isDone()) {
        Frames(1);
        progress.push_back(operation->progress());
    }
    EXPECT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(mapExistedAtCompletion);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedWithAnError) {
    SceneLoader::LoadScene(9);
    Frames(1);
    // -1 means no active scene: the refused index left nothing loaded.
    EXPECT_EQ(SceneLoader::activeSceneIndex(), -1);
    EXPECT_TRUE(log.Contains("build index 9"));
}

}  // namespace
