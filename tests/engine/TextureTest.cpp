#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(TextureTest, PixelsCountFromTheBottomLeftAndSurviveAPngRoundTrip) {
    Texture2D texture(4, 3);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(3, 2, Color::blue());
    texture.SetPixel(1, 2, {0, 1, 0, 0.5f});
    const auto decoded = Texture2D::Decode(texture.EncodeToPNG());
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->width(), 4);
    ASSERT_EQ(decoded->height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(decoded->GetPixel(x, y), texture.GetPixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(decoded->GetPixel(0, 0), Color::red());
    EXPECT_EQ(decoded->GetPixel(9, 9), Color::blue());
    EXPECT_EQ(Texture2D(2, 2).GetPixel(1, 1), Color::white());
}

TEST(TextureTest, WrongPixelCountsAndNonPicturesAreRefused) {
    Texture2D texture(2, 2);
    const uint64_t version = texture.version();
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_EQ(texture.version(), version);
    texture.SetPixels32(std::vector<Color32>(4, Color32{1, 2, 3, 4}));
    EXPECT_GT(texture.version(), version);
    EXPECT_EQ(Texture2D::Decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(Texture2D::LoadPNG("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains("not found"));
}

}  // namespace
