// atlasgen: draws an interface atlas from its description and packs it into one picture.
//
//   atlasgen DESCRIPTION.atlas.txt OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/NAME.png and OUTPUT_FOLDER/NAME.json (NAME: the description's file
// name without ".atlas.txt"). Each description line is one sprite:
//
//   name  WIDTHxHEIGHT  shape  key=value ...
//
// shapes: rect, rounded, circle, ring, gradient, icon (a glyph from the fonts), text, gun (a
// weapon's side view: stock, body, barrel, mag, drum and scope, see PaintGun).
// keys: fill, fill2 (gradient end), outline, line (outline width), radius, thickness,
// glyph (U+XXXX or the character), text ("quoted" when it has spaces), back (a plate
// behind icons and texts: circle, rounded or none), backfill, scale (glyph size against the
// sprite), border (slice borders "l,b,r,t" or one number). Colours are rrggbb or rrggbbaa.
// "#" starts a comment.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns a text description into sprites, draws each into a picture of its own, and packs the
// pictures into one atlas with a JSON table of their places. Run sets the order: read, refuse
// repeated names, pack by size alone, then draw and copy one sprite at a time, and write the files
// last. Most shapes are distance functions, negative inside, which PaintShape turns into
// soft-edged coverage; characters come from FreeType through Glyphs. Both end in Image::Blend.
// Errors are thrown as exceptions and become a message and an exit code in main.
struct Rgba {
    // Channels run from 0 to 1 and the colour is not multiplied by its alpha. The zero defaults
    // make a new image fully transparent.
    float r = 0, g = 0, b = 0, a = 0;
};

// Rows are stored one after another from the top. The at method does no range check, so its
// callers must; Blend does so before using it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // Paints colour over the pixel with this coverage.
    void Blend(int x, int y, Rgba color, float coverage) {
        // Pixels outside the picture are dropped, so a glyph or shape may hang over the edge and
        // is simply cut off.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        // The clamp lets callers pass a raw coverage such as 0.5 - d, which may lie below 0 or
        // above 1.
        const float a = std::clamp(coverage, 0.0f, 1.0f) * color.a;
        // Leaving here also keeps outA above zero, which the division in mix needs.
        if (a <= 0.0f) {
            return;
        }
        Rgba& d = at(x, y);
        // Puts the new colour over the old and divides by the joint alpha. Half-covering white
        // over opaque black gives alpha 1 and grey 0.5; over an empty pixel it gives alpha 0.5 and
        // the white stays 1, with no dark fringe.
        const float outA = a + d.a * (1.0f - a);
        const auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
        d = {mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA};
    }
};

// One description line after reading. The options stay as text and are converted where the shape
// is drawn, except for the border, which is settled while reading.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::string shape;
    std::map<std::string, std::string> options;
    std::array<int, 4> border{};  // left, bottom, right, top
    int line = 0;                 // the description line, for errors
};

[[noreturn]] void Fail(const Sprite& sprite, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(sprite.line) + " (" + sprite.name + "): " + what);
}

// Six digits mean an opaque colour, eight carry the alpha last: ff8000 becomes 1, 0.502, 0 with
// alpha 1. The function given to channel counts characters, hence the steps of two.
Rgba ParseColor(const Sprite& sprite, const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        Fail(sprite, "bad colour " + hex);
    }
    const auto channel = [&](size_t i) { return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
}

// The fallback is for a missing key only. A key that is present with nothing after the equals sign
// returns the empty text.
std::string Option(const Sprite& sprite, const std::string& key, const std::string& fallback = {}) {
    const auto it = sprite.options.find(key);
    return it == sprite.options.end() ? fallback : it->second;
}
// Treats a missing key and an empty value alike, as both arrive here as empty text.
float Number(const Sprite& sprite, const std::string& key, float fallback) {
    const std::string text = Option(sprite, key);
    return text.empty() ? fallback : std::stof(text);
}
Rgba Colour(const Sprite& sprite, const std::string& key, const std::string& fallback) {
    return ParseColor(sprite, Option(sprite, key, fallback));
}

// Words of a line; a double-quoted value keeps its spaces.
std::vector<std::string> Split(const std::string& line) {
    // A quote only switches the state and is left out of the word, wherever it stands: text="GO
    // ON" becomes the single word text=GO ON. Empty words are not kept, so runs of spaces and tabs
    // count as one gap.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Gives the sprites in the order of their lines, which Run keeps for the table. The first bad line
// ends the reading with an exception.
std::vector<Sprite> ReadDescription(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<Sprite> sprites;
    std::string text;
    // Blank and comment lines are counted too, so the number in an error matches the line in an
    // editor.
    for (int number = 1; std::getline(in, text); ++number) {
        // The first "#" cuts the line only if no quote stands before it, so text="#1" keeps its
        // sign. Without a quote, find gives npos, which is larger than any position.
        if (const size_t hash = text.find('#'); hash != std::string::npos && text.find('"') > hash) {
            text.resize(hash);
        }
        const std::vector<std::string> words = Split(text);
        if (words.empty()) {
            continue;
        }
        Sprite sprite;
        // Name and line are filled in first, because Fail puts both into its message.
        sprite.name = words[0];
        sprite.line = number;
        if (words.size() < 3) {
            Fail(sprite, "needs a name, a size and a shape");
        }
        const size_t x = words[1].find('x');
        if (x == std::string::npos) {
            Fail(sprite, "size must be WIDTHxHEIGHT");
        }
        sprite.width = std::stoi(words[1].substr(0, x));
        sprite.height = std::stoi(words[1].substr(x + 1));
        if (sprite.width <= 0 || sprite.height <= 0 || sprite.width > 2048 || sprite.height > 2048) {
            Fail(sprite, "size out of range");
        }
        sprite.shape = words[2];
        for (size_t i = 3; i < words.size(); ++i) {
            const size_t eq = words[i].find('=');
            if (eq == std::string::npos) {
                Fail(sprite, "expected key=value, got " + words[i]);
            }
            // Splits at the first equals sign, so a value may contain others. If a key is
            // repeated, the last one on the line wins.
            sprite.options[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        }
        const std::string border = Option(sprite, "border");
        if (!border.empty()) {
            std::stringstream parts(border);
            std::string part;
            std::vector<int> values;
            while (std::getline(parts, part, ',')) {
                values.push_back(std::stoi(part));
            }
            if (values.size() == 1) {
                sprite.border = {values[0], values[0], values[0], values[0]};
            } else if (values.size() == 4) {
                sprite.border = {values[0], values[1], values[2], values[3]};
            } else {
                Fail(sprite, "border needs one or four numbers");
            }
        } else if (sprite.shape == "rounded") {
            // A rounded sprite without a border gets one as wide as its corner, rounded up, so
            // stretching the middle leaves the corners whole: a radius of 7.5 gives 8 on each
            // side. The default of 8 matches the one Draw uses.
            const int radius = static_cast<int>(std::ceil(Number(sprite, "radius", 8.0f)));
            sprite.border = {radius, radius, radius, radius};
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Signed distance from the pixel centre to a rounded box (negative inside).
float RoundedBoxDistance(float px, float py, float w, float h, float radius) {
    // Measures from an inner box that is smaller by the radius on each side. For a 20 by 10 box
    // with radius 2, the centre gives qx -8 and qy -3, so -3 - 2 = -5, the way to the nearest
    // edge; the point (0, 0) gives 2.83 - 2 = 0.83, outside the rounded corner.
    const float qx = std::abs(px - w * 0.5f) - (w * 0.5f - radius);
    const float qy = std::abs(py - h * 0.5f) - (h * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Fills (and outlines) the shape whose distance function is given.
template <class Distance>
void PaintShape(Image& image, Distance distance, Rgba fill, Rgba fill2, bool gradient, Rgba outline, float line) {
    for (int y = 0; y < image.height; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row. A picture one row high takes 0, which
        // avoids dividing by zero.
        const float t = image.height > 1 ? static_cast<float>(y) / static_cast<float>(image.height - 1) : 0.0f;
        Rgba colour = fill;
        if (gradient) {
            colour = {fill.r + (fill2.r - fill.r) * t, fill.g + (fill2.g - fill.g) * t, fill.b + (fill2.b - fill.b) * t,
                      fill.a + (fill2.a - fill.a) * t};
        }
        for (int x = 0; x < image.width; ++x) {
            // Taken at the middle of the pixel, which is what the half-pixel steps in the coverage
            // below rely on.
            const float d = distance(x + 0.5f, y + 0.5f);
            // The edge fades over one pixel: d of -0.5 gives full coverage, 0 gives half and 0.5
            // gives none.
            image.Blend(x, y, colour, 0.5f - d);
            if (line > 0.0f) {
                image.Blend(x, y, outline, std::min(0.5f - d, 0.5f + d + line));
            }
        }
    }
}

// Owns the FreeType library and the opened faces, and frees both when destroyed. Copying is
// forbidden because two owners would free the same handles.
class Glyphs {
public:
    Glyphs() {
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType would not start");
        }
        // The order is the order of preference, since FaceFor takes the first face that has the
        // character. A font that is not found or will not open is passed over.
        for (const char* name : {"NotoSans-Bold.ttf", "NotoSans-Regular.ttf", "NotoSansSymbols2-Regular.ttf",
                                 "NotoSansSymbols-Regular.ttf", "NotoSansCJK-Regular.ttc"}) {
            const std::string path = Find(name);
            FT_Face face = nullptr;
            if (!path.empty() && FT_New_Face(library, path.c_str(), 0, &face) == 0) {
                faces.push_back(face);
            }
        }
    }
    // The faces go before the library they were opened from, as freeing the library destroys the
    // faces that still belong to it.
    ~Glyphs() {
        for (FT_Face face : faces) {
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // Draws the characters centred in the image, their ink box fitted to the given fraction.
    void Draw(Image& image, const std::u32string& text, Rgba colour, float scale) const {
        if (text.empty() || faces.empty()) {
            return;
        }
        const int target = std::max(4, static_cast<int>(std::min(image.width, image.height) * scale));
        // Measure at a reference size, then draw at the size that fits.
        int px = target;
        // The first pass measures at the target size and corrects px; the second measures again,
        // since glyphs do not scale exactly, and then draws. With a 64 by 64 image and scale 0.7,
        // px starts at 44; ink of 30 by 33 gives a fit of 44.8 / 33 = 1.358 and px 59.
        for (int pass = 0; pass < 2; ++pass) {
            // Text of blanks alone has no ink, so its width and height are 0 and the max in the
            // next step keeps the division valid.
            const Ink ink = Render(text, px, nullptr, {}, 0, 0);
            const float fit = std::min(static_cast<float>(image.width) * scale / std::max(1, ink.width),
                                       static_cast<float>(image.height) * scale / std::max(1, ink.height));
            if (pass == 0) {
                px = std::max(4, static_cast<int>(static_cast<float>(px) * fit));
            } else {
                // Both lines place the ink box and not the pen. With ink left 3, top 38 and 30 by
                // 40 in a 64 by 64 image, the pen starts at 17 - 3 = 14 and the baseline lies at
                // 12 + 38 = 50.
                const int ox = (image.width - ink.width) / 2 - ink.left;
                const int oy = (image.height - ink.height) / 2 + ink.top;
                Render(text, px, &image, colour, ox, oy);
            }
        }
    }

private:
    struct Ink {
        // The inked area relative to the pen's start on the baseline. The top counts upwards,
        // while image rows count downwards.
        int left = 0, top = 0, width = 0, height = 0;
    };

    // Looks in the two usual folders first and searches the whole font tree only after that.
    // Errors go into the code and are not thrown; an empty result means not found.
    static std::string Find(const std::string& name) {
        std::error_code error;
        for (const char* dir : {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"}) {
            if (fs::is_regular_file(fs::path(dir) / name, error)) {
                return (fs::path(dir) / name).string();
            }
        }
        if (fs::is_directory("/usr/share/fonts", error)) {
            for (fs::recursive_directory_iterator it("/usr/share/fonts", error), end; it != end; it.increment(error)) {
                if (error) {
                    break;
                }
                if (it->path().filename() == name) {
                    return it->path().string();
                }
            }
        }
        return {};
    }

    // Index 0 is FreeType's answer for a missing character. The last resort is the first face, so
    // the list must not be empty; Draw returns early when it is.
    FT_Face FaceFor(char32_t c) const {
        for (FT_Face face : faces) {
            if (FT_Get_Char_Index(face, c) != 0) {
                return face;
            }
        }
        return faces.front();
    }

    // Renders along a baseline at y = originY (rows down); without an image only measures.
    Ink Render(const std::u32string& text, int px, Image* image, Rgba colour, int originX, int originY) const {
        int pen = 0;
        // The least values start above the greatest, so they stay crossed until a glyph with ink
        // is met. The test at the end uses that to recognise text without ink.
        int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
        for (char32_t c : text) {
            FT_Face face = FaceFor(c);
            // Set for each character, since neighbours may come from different faces, and each
            // face keeps its size from the last call.
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            const int left = pen + slot->bitmap_left;
            const int top = slot->bitmap_top;
            // A space has an empty bitmap: it must not widen the ink box, yet it still moves the
            // pen below.
            if (bitmap.width > 0 && bitmap.rows > 0) {
                minX = std::min(minX, left);
                maxX = std::max(maxX, left + static_cast<int>(bitmap.width));
                minY = std::min(minY, -top);
                maxY = std::max(maxY, -top + static_cast<int>(bitmap.rows));
            }
            if (image) {
                for (unsigned row = 0; row < bitmap.rows; ++row) {
                    for (unsigned col = 0; col < bitmap.width; ++col) {
                        // Steps by pitch and not by width, because a bitmap row may be longer in
                        // memory than its visible part.
                        const float coverage = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
                        image->Blend(originX + left + static_cast<int>(col), originY - top + static_cast<int>(row), colour,
                                     coverage);
                    }
                }
            }
            // The advance is counted in 64ths of a pixel, so 640 moves the pen by 10.
            pen += static_cast<int>(slot->advance.x >> 6);
        }
        if (maxX < minX) {
            return {};
        }
        return {minX, -minY, maxX - minX, maxY - minY};
    }

    // Declared as plain handles, so the destructor has to release them; the faces depend on this
    // library for as long as they are open.
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

// Reads UTF-8: the lead byte tells how many bytes follow, and each of those adds six bits. The
// bytes e2 82 ac give 2, then 0x82, then U+20AC. A sequence cut off by the end of the text yields
// what was read so far.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1f) : extra == 2 ? (lead & 0x0f) : (lead & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        out += c;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Accepts several code points joined by plus signs: U+41+42 splits into U, 41 and 42 and gives AB.
// Anything that does not begin that way is taken as the characters themselves.
std::u32string GlyphText(const Sprite& sprite) {
    const std::string glyph = Option(sprite, "glyph");
    if (glyph.size() > 2 && (glyph.rfind("U+", 0) == 0 || glyph.rfind("u+", 0) == 0)) {
        std::u32string out;
        std::stringstream parts(glyph);
        std::string part;
        while (std::getline(parts, part, '+')) {
            if (part != "U" && part != "u" && !part.empty()) {
                out += static_cast<char32_t>(std::stoul(part, nullptr, 16));
            }
        }
        return out;
    }
    return Decode(glyph);
}

// Drawn before the glyph, so the character lies on top. The outline key belongs to the plate here,
// and is seen only when line= is given as well, since the width defaults to 0.
void PaintPlate(Image& image, const Sprite& sprite) {
    const std::string back = Option(sprite, "back", "none");
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const Rgba fill = Colour(sprite, "backfill", "202630e0");
    const Rgba outline = Colour(sprite, "outline", "ffffff60");
    const float line = Number(sprite, "line", 0.0f);
    if (back == "circle") {
        // Half a pixel less than the half side, so the soft edge of the circle ends within the
        // picture and is not cut flat.
        const float r = std::min(w, h) * 0.5f - 0.5f;
        PaintShape(image, [&](float x, float y) { return std::hypot(x - w * 0.5f, y - h * 0.5f) - r; }, fill, fill, false,
                   outline, line);
    } else if (back == "rounded") {
        const float radius = Number(sprite, "radius", std::min(w, h) * 0.2f);
        PaintShape(image, [&](float x, float y) { return RoundedBoxDistance(x, y, w, h, radius); }, fill, fill, false,
                   outline, line);
    } else if (back != "none") {
        Fail(sprite, "back must be circle, rounded or none");
    }
}

// A weapon seen from the side, facing right, as a union of boxes: the stock, the body with a
// sight on top, the barrel, the grip and the magazine (a drum when drum=1). Lengths are parts
// of the sprite's width, heights parts of its height.
void PaintGun(Image& image, const Sprite& sprite, Rgba fill, Rgba outline, float line) {
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float stock = Number(sprite, "stock", 0.2f) * w;
    const float body = Number(sprite, "body", 0.4f) * w;
    const float barrel = Number(sprite, "barrel", 0.12f) * h;
    const float mag = Number(sprite, "mag", 0.3f) * h;
    const bool drum = Number(sprite, "drum", 0.0f) > 0.5f;
    const bool scope = Number(sprite, "scope", 0.0f) > 0.5f;
    const float top = 0.3f * h;
    const float bodyHeight = 0.26f * h;
    // Distance to a box given by its corners (negative inside).
    const auto box = [](float x, float y, float x0, float y0, float x1, float y1, float radius) {
        // Moves the point into the box's own coordinates and limits the radius to half the shorter
        // side, so a part 3 pixels thick gets at most 1.5.
        return RoundedBoxDistance(x - x0, y - y0, x1 - x0, y1 - y0, std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f));
    };
    const float bodyEnd = stock + body;
    const float gripX = stock + body * 0.15f;
    const float magX = stock + body * 0.55f;
    PaintShape(image, [&](float x, float y) {
        // The least of the distances is the distance to the union, so the outline follows the
        // whole silhouette and no line crosses where the parts meet. The overlaps of a pixel or
        // two close the joints.
        float d = box(x, y, stock, top, bodyEnd, top + bodyHeight, 3.0f);
        d = std::min(d, box(x, y, bodyEnd - 2.0f, top + bodyHeight * 0.2f, w - 2.0f, top + bodyHeight * 0.2f + barrel, 1.5f));
        // A stock of a pixel or less is left out, so stock=0 gives a weapon without one.
        if (stock > 1.0f) {
            d = std::min(d, box(x, y, 2.0f, top + bodyHeight * 0.1f, stock + 2.0f, top + bodyHeight * 1.5f, 4.0f));
        }
        d = std::min(d, box(x, y, gripX, top + bodyHeight - 2.0f, gripX + 0.06f * w + 4.0f, h * 0.92f, 3.0f));
        if (mag > 0.0f) {
            if (drum) {
                // A circle as wide as mag, with its centre a little less than half of that under
                // the body. With mag at 30 pixels the centre is 13.5 down and the radius 15, so it
                // reaches 1.5 into the body.
                d = std::min(d, std::hypot(x - (magX + mag * 0.5f), y - (top + bodyHeight + mag * 0.45f)) - mag * 0.5f);
            } else {
                d = std::min(d, box(x, y, magX, top + bodyHeight - 2.0f, magX + 0.07f * w + 3.0f, top + bodyHeight + mag, 2.0f));
            }
        }
        if (scope) {
            d = std::min(d, box(x, y, stock + body * 0.25f, top - 0.16f * h, stock + body * 0.8f, top - 0.02f * h, 4.0f));
        } else {
            d = std::min(d, box(x, y, bodyEnd - 8.0f, top - 0.08f * h, bodyEnd - 3.0f, top + 1.0f, 1.0f));
        }
        return d;
    }, fill, fill, false, outline, line);
}

// Chooses the distance function by the shape's name. The picture starts transparent and has
// exactly the sprite's size; the padding is added later by Copy.
Image Draw(const Sprite& sprite, const Glyphs& glyphs) {
    Image image(sprite.width, sprite.height);
    const float w = static_cast<float>(sprite.width);
    const float h = static_cast<float>(sprite.height);
    const Rgba fill = Colour(sprite, "fill", "ffffffff");
    // Without fill2 the second colour equals the first, so a gradient shape that names only fill
    // comes out plain.
    const Rgba fill2 = Colour(sprite, "fill2", Option(sprite, "fill", "ffffffff"));
    const Rgba outline = Colour(sprite, "outline", "ffffffff");
    const float line = Number(sprite, "line", sprite.options.count("outline") ? 2.0f : 0.0f);
    const bool gradient = sprite.options.count("fill2") > 0;
    if (sprite.shape == "rect" || sprite.shape == "gradient") {
        PaintShape(image, [&](float x, float y) { return RoundedBoxDistance(x, y, w, h, 0.0f) + 0.5f; }, fill, fill2,
                   gradient || sprite.shape == "gradient", outline, line);
    } else if (sprite.shape == "rounded") {
        // Limited to half the shorter side, as a larger radius would turn the inner box of the
        // distance function inside out.
        const float radius = std::min(Number(sprite, "radius", 8.0f), std::min(w, h) * 0.5f);
        PaintShape(image, [&](float x, float y) { return RoundedBoxDistance(x, y, w, h, radius); }, fill, fill2, gradient,
                   outline, line);
    } else if (sprite.shape == "circle") {
        const float r = std::min(w, h) * 0.5f - 0.5f;
        PaintShape(image, [&](float x, float y) { return std::hypot(x - w * 0.5f, y - h * 0.5f) - r; }, fill, fill2,
                   gradient, outline, line);
    } else if (sprite.shape == "ring") {
        const float r = std::min(w, h) * 0.5f - 0.5f;
        // The ring lies between r - thickness and r. A 64 pixel sprite has r 31.5 and a default
        // thickness of 6.3, so the band runs from 25.2 to 31.5 round a middle line at 28.35. The
        // outline width is passed as 0, so a ring gets none.
        const float thickness = Number(sprite, "thickness", std::max(2.0f, r * 0.2f));
        PaintShape(image,
                   [&](float x, float y) { return std::abs(std::hypot(x - w * 0.5f, y - h * 0.5f) - (r - thickness * 0.5f)) - thickness * 0.5f; },
                   fill, fill2, gradient, outline, 0.0f);
    } else if (sprite.shape == "gun") {
        PaintGun(image, sprite, fill, outline, line);
    } else if (sprite.shape == "icon" || sprite.shape == "text") {
        PaintPlate(image, sprite);
        const std::u32string text = sprite.shape == "icon" ? GlyphText(sprite) : Decode(Option(sprite, "text"));
        if (text.empty()) {
            Fail(sprite, sprite.shape == "icon" ? "icon needs glyph=" : "text needs text=");
        }
        glyphs.Draw(image, text, fill, Number(sprite, "scale", sprite.shape == "icon" ? 0.7f : 0.8f));
    } else {
        Fail(sprite, "unknown shape " + sprite.shape);
    }
    return image;
}

// The corner of the sprite itself, already moved in past the padding; the table gives the same
// numbers.
struct Placement {
    int x = 0;
    int y = 0;
};

// Kept free on every side of a sprite, so two neighbours are at least 4 pixels apart. Copy writes
// one pixel into it, so it must not go below 1.
constexpr int kPadding = 2;

// Shelf packing, tallest first, into a power-of-two width; the height is rounded up to one too.
std::vector<Placement> Pack(const std::vector<Sprite>& sprites, int& width, int& height) {
    // Sorts positions and not sprites, so the result still matches the description's order index
    // by index.
    std::vector<size_t> order(sprites.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Stable, so sprites of equal height keep their order and the same description gives the same
    // layout again.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sprites[a].height > sprites[b].height; });
    long area = 0;
    int widest = 0;
    for (const Sprite& s : sprites) {
        area += static_cast<long>(s.width + kPadding * 2) * (s.height + kPadding * 2);
        widest = std::max(widest, s.width + kPadding * 2);
    }
    width = 64;
    // Doubles until the widest sprite fits and the square could hold the whole area. Ten sprites
    // of 60 by 60 take 64 by 64 each, 40960 together; 128 squared is too small, so the width is
    // 256, with four to a shelf, three shelves and a height of 192 rounded up to 256.
    while (width < widest || static_cast<long>(width) * width < area) {
        width *= 2;
    }
    std::vector<Placement> places(sprites.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t index : order) {
        const Sprite& s = sprites[index];
        // The first sprite of a shelf always fits, because the width was chosen to hold the widest
        // one.
        if (x + s.width + kPadding * 2 > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places[index] = {x + kPadding, y + kPadding};
        x += s.width + kPadding * 2;
        shelf = std::max(shelf, s.height + kPadding * 2);
    }
    height = 64;
    while (height < y + shelf) {
        height *= 2;
    }
    return places;
}

void Copy(std::vector<uint8_t>& atlas, int atlasWidth, const Image& image, Placement at) {
    // The padding repeats the edge pixels, so that filtering at a sprite's edge samples itself.
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            const int sx = std::clamp(x, 0, image.width - 1);
            const int sy = std::clamp(y, 0, image.height - 1);
            const Rgba& p = image.pixels[static_cast<size_t>(sy) * image.width + sx];
            uint8_t* d = &atlas[(static_cast<size_t>(at.y + y) * atlasWidth + (at.x + x)) * 4];
            // Adding a half rounds to the nearest step and does not cut off: 0.5 becomes 128.
            const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            d[0] = byte(p.r);
            d[1] = byte(p.g);
            d[2] = byte(p.b);
            d[3] = byte(p.a);
        }
    }
}

int Run(const fs::path& description, const fs::path& outFolder) {
    std::string name = description.filename().string();
    const std::string suffix = ".atlas.txt";
    // The name must be longer than the suffix, so a file called just .atlas.txt is refused and the
    // output names are not empty.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        throw std::runtime_error("the description must be named NAME.atlas.txt");
    }
    name.resize(name.size() - suffix.size());
    const std::vector<Sprite> sprites = ReadDescription(description);
    std::map<std::string, int> seen;
    for (const Sprite& s : sprites) {
        // The count is read before it is raised, so the error falls on the second sprite of that
        // name and gives its line.
        if (seen[s.name]++ > 0) {
            Fail(s, "sprite named twice");
        }
    }
    const Glyphs glyphs;
    int width = 0, height = 0;
    const std::vector<Placement> places = Pack(sprites, width, height);
    std::vector<uint8_t> atlas(static_cast<size_t>(width) * height * 4, 0);
    // The ordered kind keeps the keys as they are added, which makes the table's text repeatable.
    nlohmann::ordered_json table;
    table["name"] = name;
    table["width"] = width;
    table["height"] = height;
    table["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        // Sprite and place share the index. Each picture is dropped once copied, so only one is
        // held at a time beside the atlas.
        Copy(atlas, width, Draw(s, glyphs), places[i]);
        table["sprites"].push_back({{"name", s.name},
                                    {"x", places[i].x},
                                    {"y", places[i].y},
                                    {"width", s.width},
                                    {"height", s.height},
                                    {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}});
    }
    // Comes after all the drawing, so a bad colour or unknown shape ends the run before anything
    // is written.
    fs::create_directories(outFolder);
    const fs::path png = outFolder / (name + ".png");
    if (stbi_write_png(png.string().c_str(), width, height, 4, atlas.data(), width * 4) == 0) {
        throw std::runtime_error("cannot write " + png.string());
    }
    std::ofstream json(outFolder / (name + ".json"));
    json << table.dump(1) << '\n';
    // Tested after the write, so it catches a file that would not open as well as a failed write.
    // The picture is already on the disk by then.
    if (!json) {
        throw std::runtime_error("cannot write the sprite table");
    }
    return 0;
}

}  // namespace

// Exits with 2 for a wrong call, 1 for a failed run and 0 for success, so a build script can tell
// them apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: atlasgen DESCRIPTION.atlas.txt OUTPUT_FOLDER\n";
        return 2;
    }
    // Also catches what the standard number conversions throw, so a size such as axb ends with a
    // message and not an abort.
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "atlasgen: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
