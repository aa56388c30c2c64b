/*
 * Keeps pictures as 8-bit RGBA rows from the bottom up and converts them from and to encoded
 * files. A picture loaded with LoadPNG holds its file bytes until pixels are needed; Pixels() then
 * decodes them once and drops them, so readers and single-pixel edits go through it. Edits and
 * sampling changes raise a version number that the renderer compares with the one it last
 * uploaded. Textures are encoded by stb, while WritePNG uses a quicker encoder built here on zlib.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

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
        // With a height of 3, output rows 0, 1 and 2 read input rows 2, 1 and 0. The size_t casts
        // come before the products, so a large picture does not overflow int.
        const unsigned char* row = data + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    return pixels;
}

// The write callback given to stb. It appends, so the file comes out whole however many calls it
// is split into.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// If stb fails, the callback has added nothing and the result is empty. The flip setting is global
// to stb and stays on after the call.
std::vector<uint8_t> EncodeBottomUp(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png;
    // Both ends of the engine store rows bottom-up; PNG wants them top-down.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba, width * 4);
    return png;
}
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    // The highest byte goes first, as PNG requires: 258 is written as 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// Writes length, type, data and checksum. The length counts the data alone, but the checksum
// covers the type as well, so start is taken after the length has been written. The type array has
// five characters because of the closing null, which is not copied.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
    PutBigEndian(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

// A screenshot is megabytes: zlib's fastest level with every row filtered by the row above
// writes it many times quicker than stb's thorough search, a little larger.
std::vector<uint8_t> EncodeFast(int width, int height, const uint8_t* rgbaBottomUp) {
    const size_t stride = static_cast<size_t>(width) * 4;
    // Each row is preceded by one byte naming its filter, so a picture 2 pixels wide takes 9 bytes
    // a row.
    std::vector<uint8_t> filtered((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgbaBottomUp + static_cast<size_t>(height - 1 - y) * stride;
        uint8_t* line = filtered.data() + static_cast<size_t>(y) * (stride + 1);
        if (y == 0) {
            // The top row has nothing above it to subtract, so it is stored as it is under filter
            // 0.
            line[0] = 0;
            std::copy(row, row + stride, line + 1);
            continue;
        }
        const uint8_t* above = row + stride;  // the row drawn above, stored after this one
        line[0] = 2;
        for (size_t i = 0; i < stride; ++i) {
            // The difference wraps at 256: 10 - 250 is stored as 16, and a reader adding 250 back
            // gets 266, which wraps to 10.
            line[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
        }
    }
    // compressBound gives the largest size the result can take. compress2 then replaces packedSize
    // with the bytes really used, and just those go into the file.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 1) != Z_OK) {
        return {};
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(packedSize + 64);
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}
}  // namespace

// Sizes below 1 become 1. The pixel count uses the corrected w and h, which are declared before
// pixels and so are already set when it is built.
Texture2D::Texture2D(int width, int height)
    : w(std::max(width, 1)), h(std::max(height, 1)),
      pixels(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{255, 255, 255, 255}) {}

// The first constructor settles w and h, then SetPixels32 checks the count against them and throws
// when it differs.
Texture2D::Texture2D(int width, int height, std::vector<Color32> values) : Texture2D(width, height) {
    SetPixels32(std::move(values));
}

// The caller has to fill encoded before pixels are read, since the pixel array starts out empty.
Texture2D::Texture2D(Undecoded, int width, int height) : w(width), h(height) {}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; channels reports the file's own
    // count and is not used.
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height, FlipRows(data, width, height));
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::filesystem::path& file) {
    // Opening at the end lets tellg give the file's size; the position is set back to the start
    // before reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Warning("Texture file not found: " + file.string());
        return nullptr;
    }
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    int width = 0;
    int height = 0;
    int channels = 0;
    // A short read, an empty file and an unreadable header all end here, so a texture that is
    // returned has a positive size.
    if (!in || bytes.empty() ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        Log::Warning("Not a picture: " + file.string());
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<Texture2D> texture(new Texture2D(Undecoded{}, width, height));
    texture->encoded = std::move(bytes);
    texture->encodedFrom = file.string();
    texture->SetName(file.stem().string());
    return texture;
}

std::vector<Color32>& Texture2D::Pixels() const {
    if (!encoded.empty()) {
        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
        // The bytes go whether or not decoding worked, so a broken picture is decoded and warned
        // about once.
        encoded.clear();
        encoded.shrink_to_fit();
        // The size must match what the header gave, because callers may have used it already and
        // IndexOf works from w and h.
        if (data && width == w && height == h) {
            pixels = FlipRows(data, width, height);
        } else {
            // The header read but the picture did not: it shows white, as a missing one would.
            Log::Warning("Not a picture: " + encodedFrom);
            pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{255, 255, 255, 255});
        }
        stbi_image_free(data);
    }
    return pixels;
}

const std::vector<Color32>& Texture2D::GetPixels32() const { return Pixels(); }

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
    // The OpenGL backend sets filter and wrap mode only when it uploads, so a sampling change must
    // raise the version as well.
    ++changeVersion;
}

void Texture2D::SetWrapMode(TextureWrapMode value) {
    wrap = value;
    ++changeVersion;
}

size_t Texture2D::IndexOf(int x, int y) const {
    // In a picture 4 wide, x = -1 reads column 0 and x = 9 reads column 3.
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return Color::FromRGBA8(Pixels()[IndexOf(x, y)]); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Going through Pixels() decodes a held file first; otherwise a later decode would overwrite
    // this edit.
    Pixels()[IndexOf(x, y)] = color.ToRGBA8();
    ++changeVersion;
}

void Texture2D::SetPixels32(std::vector<Color32> values) {
    if (values.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        throw std::invalid_argument("Texture2D: " + std::to_string(values.size()) + " pixels for a " +
                                    std::to_string(w) + "x" + std::to_string(h) + " picture");
    }
    pixels = std::move(values);
    // A file still waiting to be decoded is dropped, or the next Pixels() call would replace the
    // new values with it.
    encoded.clear();
    ++changeVersion;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    // The cast below reads the pixels as plain bytes, which needs a Color32 of exactly four.
    static_assert(sizeof(Color32) == 4);
    return EncodeBottomUp(w, h, reinterpret_cast<const uint8_t*>(Pixels().data()));
}

bool WritePNG(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp) {
    // A buffer longer than needed is accepted, and its extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgbaBottomUp.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    const std::vector<uint8_t> png = EncodeFast(width, height, rgbaBottomUp.data());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An empty result means compression failed; the stream's state covers a file that could not be
    // opened or written.
    return !png.empty() && static_cast<bool>(out);
}

}  // namespace engine
