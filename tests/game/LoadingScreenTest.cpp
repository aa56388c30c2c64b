// The loading screen a player watches: the percentage of the progress panel and the tip shown
// on the way into a battle.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ui/loading/UILoadingController.h"

using namespace engine;

namespace holdout {
namespace {

// Progress as a stepped load of n steps reports it, step by step.
class SteppedLoad : public IProgressable {
public:
    explicit SteppedLoad(int stepCount) : steps(stepCount) {}
    float GetProgress() override {
        if (step < 0) {
            return 0.0f;
        }
        return step < steps ? static_cast<float>(step + 1) / static_cast<float>(steps) : 1.0f;
    }
    ProgressableStatus GetProgressStatus() override {
        if (step < 0) {
            return ProgressableStatus::Pending;
        }
        return step < steps ? ProgressableStatus::Running : ProgressableStatus::Finished;
    }
    int step = -1;

private:
    int steps;
};

class LoadingPanelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::OpenInMemory();
        panel = GameObject::Create("ProgressPanel")->AddComponent<UILoadingController>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PlayerPrefs::Close();
    }

    // The red figure of the caption; -1 when the caption shows none.
    int ShownPercent() const {
        static const std::regex figure(R"(\[FF0000\](\d+)%$)");
        std::smatch match;
        return std::regex_search(panel->caption, match, figure) ? std::stoi(match[1].str()) : -1;
    }

    UILoadingController* panel = nullptr;
};

TEST_F(LoadingPanelTest, AHundredStepLoadShowsEveryWholePercentageOnce) {
    SteppedLoad load(100);
    panel->SetObject(&load);
    EXPECT_EQ(panel->caption, "Loading . . .");
    // One frame a step: each step's figure is new.
    std::map<int, int> framesShown;
    for (load.step = 0; load.step < 100; ++load.step) {
        panel->UpdateAll();
        ++framesShown[ShownPercent()];
    }
    for (int percent = 1; percent <= 100; ++percent) {
        EXPECT_EQ(framesShown[percent], 1) << percent << "%";
    }
    EXPECT_EQ(framesShown.size(), 100u);
    panel->UpdateAll();
    EXPECT_EQ(ShownPercent(), 100) << "the finished load keeps its full figure";
}

}  // namespace
}  // namespace holdout
