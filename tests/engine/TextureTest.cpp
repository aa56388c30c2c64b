/*
 * Follows pixels from memory through PNG data and back, both for single textures and for atlases.
 * The atlas fixture writes a picture and its JSON sprite list into a temporary folder, makes that
 * folder the resource root and loads it by name. Rows count from the bottom in memory. An atlas
 * takes its picture's size from the file header ahead of the pixels, so a cut file still yields an
 * atlas with its sprites.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIAtlas.h"

using namespace engine;

namespace {

TEST(TextureTest, PixelsCountFromTheBottomLeftAndSurviveAPngRoundTrip) {
    Texture2D texture(4, 3);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(3, 2, Color::blue());
    // Half alpha would be 127.5 in eight bits, so the loop below compares with what the source
    // texture reads back, not with 0.5.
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
    // Coordinates outside the picture clamp to the nearest edge, so (9, 9) reads the corner (3,
    // 2).
    EXPECT_EQ(decoded->GetPixel(9, 9), Color::blue());
    EXPECT_EQ(Texture2D(2, 2).GetPixel(1, 1), Color::white());
}

TEST(TextureTest, WrongPixelCountsAndNonPicturesAreRefused) {
    Texture2D texture(2, 2);
    const uint64_t version = texture.version();
    // The count must be width times height, here 4. A refused call leaves the version alone, so
    // anything that compares versions sees no change.
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_EQ(texture.version(), version);
    texture.SetPixels32(std::vector<Color32>(4, Color32{1, 2, 3, 4}));
    EXPECT_GT(texture.version(), version);
    EXPECT_EQ(Texture2D::Decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(Texture2D::LoadPNG("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains("not found"));
}

// An atlas folder of its own: a 4x2 picture, red on the left half and blue on the right.
class AtlasFolderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("holdout-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Atlases");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }

    // Expects the Atlases folder to exist, since a file stream does not create directories. Each
    // stream is a temporary that closes at the end of its statement, so both files are complete on
    // return. The sprite list is fixed and fits only a 4x2 picture.
    void Write(const std::string& name, const std::vector<uint8_t>& png) {
        std::ofstream(root / "Atlases" / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::ofstream(root / "Atlases" / (name + ".json"))
            << R"({"sprites": [{"name": "Left", "x": 0, "y": 0, "width": 2, "height": 2},)"
            << R"( {"name": "Right", "x": 2, "y": 0, "width": 2, "height": 2}]})";
    }

    static std::vector<uint8_t> Halves() {
        Texture2D picture(4, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Both rows are alike, so this picture can reveal a left-right mix-up but not a
                // vertical flip.
                picture.SetPixel(x, y, x < 2 ? Color::red() : Color::blue());
            }
        }
        return picture.EncodeToPNG();
    }

    std::filesystem::path root;
};

TEST_F(AtlasFolderTest, ASpriteNeverUploadedReadsItsPixelsFromTheFile) {
    Write("HalvesAtlas", Halves());
    const std::shared_ptr<UIAtlas> atlas = UIAtlas::Load("HalvesAtlas");
    ASSERT_NE(atlas, nullptr);
    // Sizes come from the file's header before any pixel is decoded.
    ASSERT_EQ(atlas->texture()->width(), 4);
    ASSERT_EQ(atlas->texture()->height(), 2);
    const UISpriteData* right = atlas->GetSprite("Right");
    ASSERT_NE(right, nullptr);
    // Right starts at pixel 2 of 4, which is 0.5 of the width.
    EXPECT_FLOAT_EQ(atlas->UVRect(*right).x, 0.5f);
    EXPECT_EQ(atlas->texture()->GetPixel(right->x, 0), Color::blue());
    EXPECT_EQ(atlas->texture()->GetPixel(0, 1), Color::red());
    EXPECT_EQ(atlas->texture()->GetPixels32().size(), 8u);
    EXPECT_FALSE(log.Contains("Not a picture"));
}

TEST_F(AtlasFolderTest, APictureWhoseHeaderReadsButNotItsPixelsShowsWhiteWithAWarning) {
    std::vector<uint8_t> png = Halves();
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, so 40 bytes keep those 33
    // and 7 bytes of what follows.
    png.resize(40);  // the header and a little: sized, but no pixels
    Write("CutAtlas", png);
    const std::shared_ptr<UIAtlas> atlas = UIAtlas::Load("CutAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->HasSprite("Left"));
    EXPECT_EQ(atlas->texture()->GetPixel(0, 0), Color::white());
    EXPECT_EQ(atlas->texture()->GetPixels32().size(), 8u);
    EXPECT_TRUE(log.Contains("Not a picture"));
}

TEST(TextureTest, ScreenshotsComeBackPixelForPixel) {
    const int width = 37;  // odd sizes: no row padding hides a fault
    const int height = 5;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) {
        // The cast keeps the low eight bits: i = 40 gives 280 + 3 = 283, stored as 27. The slow i
        // / 13 term keeps the pattern from simply repeating every 256 bytes.
        rgba[i] = static_cast<uint8_t>(i * 7 + i / 13);
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("holdout-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(WritePNG(file, width, height, rgba));
    const std::shared_ptr<Texture2D> read = Texture2D::LoadPNG(file);
    // Removed before the checks, so a failed one leaves no file behind. The pixels are read
    // further down, so LoadPNG must already hold them by now.
    std::filesystem::remove(file);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->width(), width);
    ASSERT_EQ(read->height(), height);
    const std::vector<Color32>& pixels = read->GetPixels32();
    ASSERT_EQ(pixels.size() * 4, rgba.size());  // rows bottom-up on both sides
    EXPECT_EQ(0, std::memcmp(pixels.data(), rgba.data(), rgba.size()));
    // Ten bytes are far short of 37 * 5 * 4 = 740, so the call must return false rather than read
    // past the buffer.
    EXPECT_FALSE(WritePNG(file, width, height, std::vector<uint8_t>(10)));
}

}  // namespace
