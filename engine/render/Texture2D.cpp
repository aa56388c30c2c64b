#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {
// stb reads rows top-down; textures keep them bottom-up.
std::vector<Color32> FlipRows(const unsigned char* data, int width, int height) {
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    return pixels;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<uint8_t> EncodeBottomUp(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png;
    // Both ends of the engine store rows bottom-up; PNG wants them top-down.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba, width * 4);
    return png;
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : w(std::max(width, 1)), h(std::max(height, 1)),
      pixels(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{255, 255, 255, 255}) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> values) : Texture2D(width, height) {
    SetPixels32(std::move(values));
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height, FlipRows(data, width, height));
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Texture file not found: " + file.string());
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = Decode(bytes);
    if (!texture) {
        Log::Warning("Not a picture: " + file.string());
        return nullptr;
    }
    texture->SetName(file.stem().string());
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const std::shared_ptr<Texture2D> texture = [] {
        auto made = std::make_shared<Texture2D>(1, 1);
        made->SetName("white");
        return made;
    }();
    return texture;
}

void Texture2D::SetFilterMode(FilterMode value) {
    filter = value;
    ++changeVersion;
}

void Texture2D::SetWrapMode(TextureWrapMode value) {
    wrap = value;
    ++changeVersion;
}

size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return Color::FromRGBA8(pixels[IndexOf(x, y)]); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
    pixels[IndexOf(x, y)] = color.ToRGBA8();
    ++changeVersion;
}

void Texture2D::SetPixels32(std::vector<Color32> values) {
    if (values.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        throw std::invalid_argument("Texture2D: " + std::to_string(values.size()) + " pixels for a " +
                                    std::to_string(w) + "x" + std::to_string(h) + " picture");
    }
    pixels = std::move(values);
    ++changeVersion;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    static_assert(sizeof(Color32) == 4);
    return EncodeBottomUp(w, h, reinterpret_cast<const uint8_t*>(pixels.data()));
}

bool WritePNG(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp) {
    if (rgbaBottomUp.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    const std::vector<uint8_t> png = EncodeBottomUp(width, height, rgbaBottomUp.data());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && static_cast<bool>(out);
}

}  // namespace engine
