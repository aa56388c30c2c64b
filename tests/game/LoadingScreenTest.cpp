// The loading screen a player watches: the percentage of the progress panel and the tip shown
// on the way into a battle.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigLoadingTip.h"
#include "game/config/tables/ConfigLocalizeStatic.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/loading/UILoadingController.h"
#include "game/ui/transition/TransitionManager.h"
#include "HubStartFixture.h"

using namespace engine;

namespace holdout {
namespace {

// Progress as a stepped load of n steps reports it, step by step.
class SteppedLoad : public IProgressable {
public:
    explicit SteppedLoad(int stepCount) : steps(stepCount) {}
    // A running step counts as done: with 100 steps, step 0 reports 0.01 and step 99 reports 1.0
    // already.
    float GetProgress() override {
        if (step < 0) {
            return 0.0f;
        }
        return step < steps ? static_cast<float>(step + 1) / static_cast<float>(steps) : 1.0f;
    }
    // Finished comes one step after progress has reached 1.0, so a full figure does not yet mean
    // that the load is over.
    ProgressableStatus GetProgressStatus() override {
        if (step < 0) {
            return ProgressableStatus::Pending;
        }
        return step < steps ? ProgressableStatus::Running : ProgressableStatus::Finished;
    }
    // The test moves this by hand; -1 is a load that has not begun.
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
        static const std::string red = "[FF0000]";
        const std::string& caption = panel->caption;
        const size_t start = caption.find(red);
        // The caption of a load that has not begun has neither the red mark nor a percent sign, so
        // it gives -1 and cannot be taken for 0 percent.
        if (start == std::string::npos || caption.empty() || caption.back() != '%') {
            return -1;
        }
        // stoi stops at the first character that is no digit, so whatever follows the figure does
        // no harm.
        return std::stoi(caption.substr(start + red.size()));
    }

    UILoadingController* panel = nullptr;
};

TEST_F(LoadingPanelTest, AHundredStepLoadShowsEveryWholePercentageOnce) {
    SteppedLoad load(100);
    panel->SetObject(&load);
    EXPECT_EQ(panel->caption, "Loading . . .");
    // One frame a step: each step's figure is new.
    std::map<int, int> framesShown;
    // The loop counts with the load's own step and leaves it at 100, which is the finished state
    // the last check needs.
    for (load.step = 0; load.step < 100; ++load.step) {
        panel->UpdateAll();
        ++framesShown[ShownPercent()];
    }
    for (int percent = 1; percent <= 100; ++percent) {
        EXPECT_EQ(framesShown[percent], 1) << percent << "%";
    }
    // Catches stray figures: a frame that showed 0 or no percentage (-1) would add a key beyond
    // the hundred expected.
    EXPECT_EQ(framesShown.size(), 100u);
    panel->UpdateAll();
    EXPECT_EQ(ShownPercent(), 100) << "the finished load keeps its full figure";
}

class LoadingTipTest : public testing::HubStartTest {
protected:
    // The condition is tested before each frame and once more at the end, so one met in the very
    // last frame still counts. The limit turns a state that is never reached into a failure
    // instead of an endless run.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            Frames(1);
        }
        return condition();
    }
    bool ReachState(GameState state) {
        return RunUntil([&] { return KvSystem::instance()->gameCurState == state; });
    }
    static LoadingTipCotroller& Tips() { return *LoadingManager::instance()->progressPanel->loadingTipController; }
    // The ids of the tips whose pictures show.
    static std::vector<int> ShownTips() {
        std::vector<int> shown;
        for (size_t i = 0; i < Tips().tip.size(); ++i) {
            // activeInHierarchy also takes the parents into account, so a picture under a hidden
            // parent does not count as shown.
            if (Tips().tip[i]->activeInHierarchy()) {
                shown.push_back(static_cast<int>(i) + 1);
            }
        }
        return shown;
    }
    static std::string TipText(int id) {
        // Ids start at one and the list at zero. at() throws for an id out of range, including 0,
        // which wraps to a huge index.
        return Tips().tip.at(static_cast<size_t>(id - 1))->transform().Find("Text")->gameObject().GetComponent<UILabel>()->text();
    }
};

TEST_F(LoadingTipTest, AMapLoadShowsNoTipAndABattleLoadShowsTheFirstTipInThePlayersLanguage) {
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    // goTip becomes active for map and battle loads alike, so it only tells that the screen is up;
    // the tips' own object tells the two apart.
    ASSERT_TRUE(RunUntil([] { return LoadingManager::instance()->goTip->activeSelf(); }));
    EXPECT_FALSE(Tips().gameObject().activeSelf()) << "the map loads behind the plain dark fade";
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    // Lets the map's transition end first, so that what is seen next belongs to the battle load.
    ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }));

    // Language and isClickPlay are set before the switch, so they are in place when the tip is put
    // up.
    hub->isClickPlay = true;
    hub->SetLangUseByCountry(static_cast<int>(Country_Use_Lang::DE));
    hub->curMissionSelect = 1;
    hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    ASSERT_TRUE(RunUntil([] { return LoadingManager::instance()->goTip->activeSelf(); }));
    EXPECT_TRUE(Tips().gameObject().activeSelf());
    EXPECT_EQ(ShownTips(), std::vector<int>{1}) << "the first tip of the table shows first";
    EXPECT_EQ(TipText(1), "Kopftreffer töten schneller und bringen extra Geld.");
}

TEST_F(LoadingTipTest, EveryTipOfTheTableHasItsPictureWithATextInEveryLanguage) {
    const ConfigLoadingTip& table = *ConfigManager::instance().configLoadingTip;
    ASSERT_EQ(Tips().tip.size(), static_cast<size_t>(table.count()));
    for (const ConfigLoadingTipRecord& row : table) {
        // The id is used as an index below, so both bounds are asserted first: 0 would wrap round
        // and a larger one would read past the list.
        ASSERT_GE(row.ID, 1);
        ASSERT_LE(row.ID, Tips().tip.size());
        const auto* text = Tips().tip[row.ID - 1u]->GetComponentInChildren<LocalizedLabel>(true);
        ASSERT_NE(text, nullptr) << "tip " << int(row.ID);
        const ResourceStringConfig* texts = ConfigManager::instance().configLocalizeStatic->GetConfigByTextE(text->key());
        ASSERT_NE(texts, nullptr) << text->key();
        // The languages are walked on a copy, which leaves the table's record untouched.
        ResourceStringConfig languages = *texts;
        for (const std::string* language : languages.Languages()) {
            EXPECT_FALSE(language->empty()) << text->key();
        }
    }
}

}  // namespace
}  // namespace holdout
