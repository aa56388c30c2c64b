/*
 * Finds the fallback fonts on disk, shapes UTF-8 text with HarfBuzz and renders glyphs with
 * FreeType into one atlas. A face's position in faces is the number that passes between FaceFor,
 * Shape and RenderGlyph, so that list must not change once the constructor has filled it. Shape
 * cuts a text into runs of one face and script and measures in ems, which MeasureSize scales to a
 * size. Chosen faces, shaped texts and rendered glyphs are each cached.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

// One font file opened in both libraries. They load the same index of it, so a glyph number from
// HarfBuzz means the same glyph to FreeType.
struct Font::Face {
    FontFaceSource source;
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    float unitsPerEm = 1000.0f;
    // The size last set on ft, 0 for none; RenderGlyph sets it again only when it differs.
    int pixelSize = 0;

    // Each part is checked because the constructor also drops half-opened faces. FT_Done_Face
    // needs the FreeType library to be still running.
    ~Face() {
        if (hbFont) {
            hb_font_destroy(hbFont);
        }
        if (hbFace) {
            hb_face_destroy(hbFace);
        }
        if (blob) {
            hb_blob_destroy(blob);
        }
        if (ft) {
            FT_Done_Face(ft);
        }
    }
};

namespace {

// The fallback chain: Latin, Cyrillic and Vietnamese; Thai; Japanese and Chinese from the
// CJK collection's Japanese face, Korean from its Korean face; symbols for icons last.
const FontFaceSource kChain[] = {
    {"NotoSans-Regular.ttf", 0},      {"NotoSansThai-Regular.ttf", 0},    {"NotoSansCJK-Regular.ttc", 0},
    {"NotoSansCJK-Regular.ttc", 1},   {"NotoSansSymbols2-Regular.ttf", 0}, {"NotoSansSymbols-Regular.ttf", 0},
};

// Searched in this order, so the folder from the environment wins over the rest.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    if (const char* dir = std::getenv("HOLDOUT_FONT_DIR")) {
        folders.emplace_back(dir);
    }
    folders.push_back(Resources::Root() / "Fonts");
    folders.emplace_back("/usr/share/fonts/truetype/noto");
    folders.emplace_back("/usr/share/fonts/opentype/noto");
    return folders;
}

std::vector<fs::path> SearchRoots() {
    std::vector<fs::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        roots.push_back(fs::path(home) / ".local/share/fonts");
        roots.push_back(fs::path(home) / ".fonts");
    }
    return roots;
}

// A file by name in the usual folders, else anywhere below the font roots.
std::string FindFontFile(const std::string& name) {
    // The overloads that take an error code report failure through it instead of throwing, so a
    // missing folder is just passed over.
    std::error_code error;
    for (const fs::path& folder : FontFolders()) {
        const fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    for (const fs::path& root : SearchRoots()) {
        if (!fs::is_directory(root, error)) {
            continue;
        }
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
             it != end; it.increment(error)) {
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

// Characters that belong to the cluster before them: combining marks, and also the zero-width
// joiners and variation selectors.
bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return c == 0x200c || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f);
    }
}

bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

struct Character {
    char32_t code;
    uint32_t offset;
    int face;
    hb_script_t script;
};

constexpr size_t kShapeCacheLimit = 4096;

}  // namespace

Font& Font::Default() {
    static Font font(FindSystemFaces());
    return font;
}

std::vector<FontFaceSource> Font::FindSystemFaces() {
    std::vector<FontFaceSource> found;
    // Keeps the chain's order but leaves no gaps: without the Thai file, the first CJK face
    // becomes number 1 instead of 2.
    for (const FontFaceSource& wanted : kChain) {
        const std::string path = FindFontFile(wanted.path);
        if (!path.empty()) {
            found.push_back({path, wanted.index});
        }
    }
    return found;
}

Font::Font(const std::vector<FontFaceSource>& sources) : glyphs(std::make_unique<GlyphAtlas>()) {
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        Log::Error("Font: FreeType could not start");
        return;
    }
    library = ft;
    for (const FontFaceSource& source : sources) {
        auto face = std::make_unique<Face>();
        face->source = source;
        if (FT_New_Face(ft, source.path.c_str(), source.index, &face->ft) != 0) {
            face->ft = nullptr;
            Log::Warning("Font: cannot open " + source.path);
            continue;
        }
        face->blob = hb_blob_create_from_file_or_fail(source.path.c_str());
        if (!face->blob) {
            continue;
        }
        face->hbFace = hb_face_create(face->blob, static_cast<unsigned>(source.index));
        face->hbFont = hb_font_create(face->hbFace);
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->hbFace));
        faces.push_back(std::move(face));
    }
    if (faces.empty()) {
        Log::Warning("Font: no Noto font found; text will not show");
        return;
    }
    const FT_Face first = faces.front()->ft;
    // Ratios to the em, taken from the first face alone whichever faces a text later uses: an
    // ascender of 1000 on 1000 units gives 1.0.
    ascent = static_cast<float>(first->ascender) / first->units_per_EM;
    descent = static_cast<float>(first->descender) / first->units_per_EM;
}

Font::~Font() {
    // Faces go first: FT_Done_FreeType frees those still open, and their destructors would then
    // free them again.
    faces.clear();
    if (library) {
        FT_Done_FreeType(static_cast<FT_Library>(library));
    }
}

// Throws for a number out of range, including the -1 that FaceFor gives for no face.
const std::string& Font::facePath(int face) const { return faces.at(static_cast<size_t>(face))->source.path; }

// The first face in order that has the character wins; FreeType gives index 0 for a missing one.
// The -1 for none is cached too, so the search is not repeated.
int Font::FaceFor(char32_t character) const {
    const auto cached = faceCache.find(character);
    if (cached != faceCache.end()) {
        return cached->second;
    }
    int chosen = -1;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (FT_Get_Char_Index(faces[i]->ft, character) != 0) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    faceCache.emplace(character, chosen);
    return chosen;
}

// Gives glyph positions in ems along one line; each run starts where the pen of the last one
// stopped. Without faces or text the result has no glyphs.
ShapedText Font::Shape(std::string_view utf8) const {
    ShapedText shaped;
    if (faces.empty() || utf8.empty()) {
        return shaped;
    }
    const std::string key(utf8);
    if (const auto cached = shapeCache.find(key); cached != shapeCache.end()) {
        return cached->second;
    }

    // Each character picks its face; marks and neutral characters stay with the one before
    // them when it can draw them, so that a run is not cut inside a word or cluster.
    std::vector<Character> characters;
    characters.reserve(utf8.size());
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (size_t offset = 0; offset < utf8.size();) {
        const auto start = static_cast<uint32_t>(offset);
        const char32_t code = utf8::Next(utf8, offset);
        hb_script_t script = hb_unicode_script(unicode, code);
        int face = -1;
        if (!characters.empty()) {
            const Character& previous = characters.back();
            const bool follows = IsMark(code) || IsNeutral(script);
            // A mark stays even if the previous face lacks it, since a cluster split over two
            // faces cannot be shaped together; a neutral character stays only if that face has it.
            if (follows && (IsMark(code) || FT_Get_Char_Index(faces[previous.face]->ft, code) != 0)) {
                face = previous.face;
            }
            // Taking over the script keeps "a, b" in one run. Neutral characters at the very start
            // have nothing to copy and stay neutral.
            if (IsNeutral(script)) {
                script = previous.script;
            }
        }
        if (face < 0) {
            // With no face for the character, face 0 stands in and shows its missing-glyph shape.
            face = std::max(0, FaceFor(code));
        }
        characters.push_back({code, start, face, script});
    }

    hb_buffer_t* buffer = hb_buffer_create();
    float pen = 0.0f;
    for (size_t runStart = 0; runStart < characters.size();) {
        size_t runEnd = runStart + 1;
        // A Latin word and a Cyrillic one give two runs even in one face, with the space between
        // them in the first. An opening bracket, as in "(abc", becomes a run of its own.
        while (runEnd < characters.size() && characters[runEnd].face == characters[runStart].face &&
               (characters[runEnd].script == characters[runStart].script || IsNeutral(characters[runEnd].script))) {
            ++runEnd;
        }
        const uint32_t byteStart = characters[runStart].offset;
        const uint32_t byteEnd = runEnd < characters.size() ? characters[runEnd].offset : static_cast<uint32_t>(utf8.size());
        const Face& face = *faces[static_cast<size_t>(characters[runStart].face)];

        hb_buffer_clear_contents(buffer);
        // The whole text goes in with the run marked inside it, so HarfBuzz sees the neighbours as
        // context and clusters count bytes from the start of the text, not of the run.
        hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), byteStart,
                           static_cast<int>(byteEnd - byteStart));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        if (!IsNeutral(characters[runStart].script)) {
            hb_buffer_set_script(buffer, characters[runStart].script);
        }
        // Fills only what is still unset: the language, and the script of a neutral run.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face.hbFont, buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // HarfBuzz positions are in font units here, as no scale was set: an advance of 600 on
        // 1000 units is 0.6 em, or 12 pixels at size 20.
        const float scale = 1.0f / face.unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph glyph;
            glyph.face = characters[runStart].face;
            glyph.glyph = infos[i].codepoint;
            glyph.cluster = infos[i].cluster;
            // The offsets move only this glyph, as for a mark over its base; the pen goes on by
            // the advance alone.
            glyph.x = pen + positions[i].x_offset * scale;
            glyph.y = positions[i].y_offset * scale;
            glyph.advance = positions[i].x_advance * scale;
            pen += glyph.advance;
            shaped.glyphs.push_back(glyph);
        }
        runStart = runEnd;
    }
    hb_buffer_destroy(buffer);
    shaped.width = pen;

    if (shapeCache.size() >= kShapeCacheLimit) {
        shapeCache.clear();
    }
    shapeCache.emplace(key, shaped);
    return shaped;
}

// Takes the widest line and counts the lines. Empty text counts as one line, and a trailing
// newline adds one: "ab" and a newline is two lines high.
Font::Size Font::MeasureSize(std::string_view utf8, float size) const {
    Size result;
    size_t lineStart = 0;
    int lines = 0;
    while (true) {
        const size_t lineEnd = utf8.find('\n', lineStart);
        const std::string_view line = utf8.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
        result.width = std::max(result.width, Shape(line).width * size);
        ++lines;
        if (lineEnd == std::string_view::npos) {
            break;
        }
        lineStart = lineEnd + 1;
    }
    result.height = static_cast<float>(lines) * lineHeight(size);
    return result;
}

float Font::Measure(std::string_view utf8, float size) const { return MeasureSize(utf8, size).width; }

const GlyphImage& Font::RenderGlyph(int faceIndex, uint32_t glyph, int pixelSize) {
    // Clamped before the key is built, so sizes 600 and 512 share one image.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = GlyphAtlas::Key(faceIndex, glyph, pixelSize);
    if (const GlyphImage* found = glyphs->Find(key)) {
        return *found;
    }
    Face& face = *faces.at(static_cast<size_t>(faceIndex));
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(face.ft, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face.ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // A failed glyph is stored as an empty image, so it is not tried again on each call.
        return glyphs->Add(key, nullptr, 0, 0, 0, 0, 0);
    }
    const FT_GlyphSlot slot = face.ft->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The bitmap belongs to the face's slot and lasts only until its next load, so it is handed
    // over at once. The pitch goes along because a row may hold padding.
    return glyphs->Add(key, bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch,
                       slot->bitmap_left, slot->bitmap_top);
}

}  // namespace engine
