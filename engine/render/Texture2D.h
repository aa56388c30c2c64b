#pragma once
// An RGBA picture, 8 bits a channel. Pixel (0, 0) is the bottom-left corner, as in UV space.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    // Filled with opaque white.
    Texture2D(int width, int height);
    Texture2D(int width, int height, std::vector<Color32> pixels);
    static std::shared_ptr<Texture2D> Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }
    // nullptr, with a warning, when the file is missing or no picture. Only the header is read
    // now: the pixels are decoded on the first upload or pixel read (a headless run never
    // needs most pictures).
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& file);
    // A PNG (or another format stb reads) held in memory; nullptr when it is none.
    static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes);
    // One white pixel: what draws when a material has no texture.
    static const std::shared_ptr<Texture2D>& white();

    const std::string& name() const { return textureName; }
    void SetName(std::string value) { textureName = std::move(value); }
    int width() const { return w; }
    int height() const { return h; }
    FilterMode filterMode() const { return filter; }
    void SetFilterMode(FilterMode value);
    TextureWrapMode wrapMode() const { return wrap; }
    void SetWrapMode(TextureWrapMode value);

    // Coordinates are clamped to the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color32>& GetPixels32() const;
    // Throws std::invalid_argument when the count is not width × height.
    void SetPixels32(std::vector<Color32> values);
    // Changes reach the backend on the next draw; kept for code that calls it after edits.
    void Apply() { ++changeVersion; }
    // Rows bottom-up, as stored.
    std::vector<uint8_t> EncodeToPNG() const;

    uint64_t version() const { return changeVersion; }
    GpuResource* gpu() const { return gpuData.get(); }
    void SetGpu(std::unique_ptr<GpuResource> data) const { gpuData = std::move(data); }

private:
    struct Undecoded {};
    // No pixels yet: LoadPNG holds the file for Pixels() to decode.
    Texture2D(Undecoded, int width, int height);
    size_t IndexOf(int x, int y) const;
    // Decodes the held file on first use.
    std::vector<Color32>& Pixels() const;

    std::string textureName;
    int w = 1;
    int h = 1;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    mutable std::vector<Color32> pixels;
    // The file's bytes while not yet decoded; its name for a warning should decoding fail.
    mutable std::vector<uint8_t> encoded;
    std::string encodedFrom;
    uint64_t changeVersion = 0;
    mutable std::unique_ptr<GpuResource> gpuData;
};

// Writes rows given bottom-up as a PNG, compressed for speed (screenshots); false on a write
// failure.
bool WritePNG(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp);

}  // namespace engine
