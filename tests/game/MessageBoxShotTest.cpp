// The message box drawn over the start menu at 1280x720: each kind shows its buttons where the
// player looks for them. With HOLDOUT_SHOT_DIR set the frames are kept as PNGs to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HubStartFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screen.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class MessageBoxShotTest : public testing::HubStartTest {
protected:
    void SetUp() override {
        context = engine::OffscreenContext::Create();
        if (!context) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        HubStartTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
        Frames(2);
    }
    void TearDown() override {
        HubStartTest::TearDown();
        context.reset();
    }

    engine::PixelBuffer Shoot(const std::string& name) {
        Frames(1);
        engine::PixelBuffer pixels;
        EXPECT_TRUE(engine::Graphics::CaptureFrame(pixels));
        if (const char* dir = std::getenv("HOLDOUT_SHOT_DIR")) {
            engine::Graphics::SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
        }
        return pixels;
    }

    // Brightness at a point counted from the bottom-left, as the screen counts.
    static int Brightness(const engine::PixelBuffer& pixels, int x, int y) {
        const size_t at = (static_cast<size_t>(y) * pixels.width + x) * 4;
        return pixels.rgba[at] + pixels.rgba[at + 1] + pixels.rgba[at + 2];
    }

    std::unique_ptr<engine::OffscreenContext> context;
};

TEST_F(MessageBoxShotTest, EachKindShowsItsButtonsOverTheStartMenu) {
    KvMessageBox* box = KvMessageBox::instance();
    const struct {
        KvMessageType type;
        const char* name;
        bool yesNo;
        bool single;  // the OK or the back button, in the middle
    } cases[] = {
        {KvMessageType::Information, "information", false, true},
        {KvMessageType::Question, "question", true, false},
        {KvMessageType::OKBtnOnly, "ok", false, true},
        {KvMessageType::Blank, "blank", false, false},
        {KvMessageType::QuestionBuyWithPrice, "price", true, false},
    };
    box->Show(KvMessageType::Blank, "Please wait", "Loading your progress.");
    const engine::PixelBuffer blank = Shoot("blank-reference");
    // The buttons' row: 140 units below the box's middle, one unit a pixel at 720 high.
    const int row = kHeight / 2 - 140;
    // Points on one button's plate each, clear of the words: the outer ends of yes and no,
    // and above the word of the middle button, between yes and no.
    const int yesX = kWidth / 2 - 220;
    const int noX = kWidth / 2 + 220;
    const int middleX = kWidth / 2;
    const int middleRow = row + 25;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemInfoShow item(false);
        box->Show(c.type, "Notice", "The battle is about to begin. Are you ready to fight?", {}, {}, item, 1200,
                  PriceType::PriceTypeGame, 0);
        const engine::PixelBuffer shot = Shoot(std::string("box-") + c.name);
        const auto differs = [&](int x, int y) { return std::abs(Brightness(shot, x, y) - Brightness(blank, x, y)) > 30; };
        EXPECT_EQ(differs(yesX, row), c.yesNo);
        EXPECT_EQ(differs(noX, row), c.yesNo);
        EXPECT_EQ(differs(middleX, middleRow), c.single);
        // The plate stands out from the dimmed menu around it.
        EXPECT_NE(Brightness(shot, middleX, kHeight / 2 + 100), Brightness(shot, 40, 40));
    }
}

}  // namespace
}  // namespace holdout
