// Text on the Noto chain: fallback per character, shaped widths, markup and wrapping.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

using namespace engine;

namespace {

Font& font() { return Font::Default(); }

// Each sample needs characters that one face rarely covers together, so the fallback has to work
// within a single string as well as between languages.
TEST(UiTextTest, EveryLanguageOfTheGameFindsItsGlyphs) {
    ASSERT_TRUE(font().valid());
    const std::vector<std::string> samples = {
        "Mission Completed",         // English
        "Überleben äöß",             // German
        "Миссия выполнена",          // Russian
        "Nhiệm vụ hoàn thành",       // Vietnamese
        "ภารกิจสำเร็จ น้ำ",            // Thai
        "ミッション完了、ゾンビ",      // Japanese
        "任务完成，僵尸来了",          // Simplified Chinese
        "任務完成，殭屍",              // Traditional Chinese
        "임무 완료 좀비",              // Korean
        "Görev tamamlandı",          // Turkish
    };
    for (const std::string& text : samples) {
        const ShapedText shaped = font().Shape(text);
        ASSERT_FALSE(shaped.glyphs.empty()) << text;
        for (const ShapedGlyph& glyph : shaped.glyphs) {
            // Glyph 0 is the font format's "missing glyph", so any other id means some face of the
            // chain had the character. The cluster is the byte offset into the UTF-8 text, which
            // locates the character that failed.
            EXPECT_NE(glyph.glyph, 0u) << "missing glyph in \"" << text << "\" at byte " << glyph.cluster;
        }
        EXPECT_GT(shaped.width, 0.0f) << text;
    }
}

// Compares marked text with its bare base letters, so the expected width comes from the font
// itself and no pixel counts need updating when the font changes.
TEST(UiTextTest, ThaiCombiningMarksAddNoWidth) {
    struct Case {
        const char* withMarks;
        const char* basesOnly;
    };
    const Case cases[] = {
        {"กี่", "ก"},
        {"สวัสดี", "สวสด"},
        {"น้ำ", "นำ"},  // sara am keeps its width, the tone mark adds none
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(font().Measure(c.withMarks, 32.0f), font().Measure(c.basesOnly, 32.0f), 0.01f) << c.withMarks;
    }
}

TEST(UiTextTest, LatinWidthsAddUpAndScaleWithTheSize) {
    const float word = font().Measure("Zombie", 20.0f);
    EXPECT_GT(word, 20.0f);
    EXPECT_NEAR(font().Measure("Zombie", 40.0f), 2.0f * word, 0.01f);
    // The looser tolerance leaves room for kerning where the two words meet, a pair that the
    // single word does not contain.
    EXPECT_NEAR(font().Measure("ZombieZombie", 20.0f), 2.0f * word, 0.5f);
    // Width is that of the widest line, not the sum of the lines, and the line break adds nothing.
    EXPECT_NEAR(font().Measure("Zombie\nZombie", 20.0f), word, 0.01f);
    EXPECT_FLOAT_EQ(font().Measure("", 20.0f), 0.0f);
}

TEST(UiTextTest, ColourMarkupSplitsTextIntoColouredRuns) {
    // The half alpha shows that markup replaces only red, green and blue: every expected colour
    // below keeps 0.5 from the base.
    const Color base{1.0f, 1.0f, 1.0f, 0.5f};
    // Colours nest like a stack. The first [-] drops ffbf3a and returns to ffffff for " is ", and
    // the last two drop FF0000 and ffffff, leaving "!" in the base colour. No empty run appears
    // between adjacent tags, hence five runs. Upper-case digits work too, and double spaces
    // survive.
    const std::vector<ColoredRun> runs = TextMarkup::Parse("[ffffff]The  [ffbf3a]Boss[-] is [FF0000]here[-][-]!", base);
    ASSERT_EQ(runs.size(), 5u);
    const char* texts[] = {"The  ", "Boss", " is ", "here", "!"};
    const Color colors[] = {{1, 1, 1, 0.5f}, {1, 191 / 255.0f, 58 / 255.0f, 0.5f}, {1, 1, 1, 0.5f}, {1, 0, 0, 0.5f}, base};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, texts[i]);
        EXPECT_EQ(runs[i].color, colors[i]) << i;
    }
}

TEST(UiTextTest, BracketsThatAreNoMarkupStayText) {
    // A colour tag needs six hex digits, so [b] and [zz0000] are kept as text. The [-] is removed
    // even though no colour is open.
    EXPECT_EQ(TextMarkup::Strip("[b]x[zz0000]y[-]"), "[b]x[zz0000]y");
    EXPECT_EQ(TextMarkup::Strip("[00ff00]+5[-] [ab"), "+5 [ab");
}

TEST(UiTextTest, MarkupColoursTheLaidOutGlyphs) {
    TextLayoutSettings settings;
    settings.color = Color::white();
    const TextLayoutResult laid = TextLayout::Lay(font(), "a[ff0000]b[-]c", settings);
    ASSERT_EQ(laid.glyphs.size(), 3u);
    EXPECT_EQ(laid.glyphs[0].color, Color::white());
    EXPECT_EQ(laid.glyphs[1].color, Color::red());
    EXPECT_EQ(laid.glyphs[2].color, Color::white());
    // Splitting the text into coloured runs must not change its width, and the tags themselves
    // take no space.
    EXPECT_NEAR(laid.printedSize.x, font().Measure("abc", settings.fontSize), 0.01f);
}

TEST(UiTextTest, WrappingKeepsEachLineWithinTheLineWidth) {
    struct Case {
        const char* text;
        const char* unit;  // the line width is counted in widths of this text
        float lineWidthInUnits;
        size_t lines;
    };
    // Worked through: at 2.5 units two words and their space fit, so four words need 2 lines. Four
    // joined units at 1.5 per line need 3. Nine kana at four per line split as 4, 4 and 1. The
    // empty line between two breaks counts, giving 4.
    const Case cases[] = {
        {"kill kill kill kill", "kill", 2.5f, 2},
        {"kill kill kill kill", "kill", 10.0f, 1},
        {"killkillkillkill", "kill", 1.5f, 3},    // one long word breaks inside
        {"ゾンビゾンビゾンビ", "ゾン", 2.0f, 3},  // no spaces: breaks between characters
        {"ภารกิจสำเร็จ", "ภาร", 1.5f, 3},          // Thai breaks between clusters, marks kept
        {"a\nb\n\nc", "a", 10.0f, 4},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings;
        settings.fontSize = 24.0f;
        // Measuring the limit in the font's own widths keeps the expected line counts independent
        // of its exact metrics.
        settings.lineWidth = font().Measure(c.unit, settings.fontSize) * c.lineWidthInUnits;
        const TextLayoutResult laid = TextLayout::Lay(font(), c.text, settings);
        EXPECT_EQ(laid.lineWidths.size(), c.lines) << c.text;
        for (float width : laid.lineWidths) {
            EXPECT_LE(width, settings.lineWidth + 0.01f) << c.text;
        }
        EXPECT_NEAR(laid.printedSize.y, static_cast<float>(c.lines) * font().lineHeight(24.0f), 0.01f) << c.text;
        // Shape yields a glyph for each newline and the layout drops it, so "a\nb\n\nc" goes from
        // 6 glyphs to 3. Nothing else may vanish, including spaces at a wrap.
        EXPECT_EQ(laid.glyphs.size(), font().Shape(TextMarkup::Strip(c.text)).glyphs.size() -
                                          std::count(c.text, c.text + std::char_traits<char>::length(c.text), '\n'))
            << c.text;
    }
}

TEST(UiTextTest, AlignmentShiftsShorterLines) {
    TextLayoutSettings settings;
    settings.alignment = TextAlignment::Right;
    const TextLayoutResult laid = TextLayout::Lay(font(), "WWWW\nW", settings);
    const float wide = laid.lineWidths[0];
    const float narrow = laid.lineWidths[1];
    // The last glyph is the lone W of the second line. Right alignment moves it by the difference
    // between the lines, about three W widths here.
    EXPECT_NEAR(laid.glyphs.back().x, wide - narrow, 0.5f);
}

TEST(UiTextTest, GlyphsAreRasterisedOnceIntoTheAtlas) {
    Font& f = font();
    const ShapedText shaped = f.Shape("A");
    const GlyphImage& first = f.RenderGlyph(shaped.glyphs[0].face, shaped.glyphs[0].glyph, 30);
    // Counted after the first render, not compared with zero, because the default font is shared
    // and its atlas may already hold glyphs from elsewhere.
    const int count = f.atlas().glyphCount();
    const GlyphImage& again = f.RenderGlyph(shaped.glyphs[0].face, shaped.glyphs[0].glyph, 30);
    // Equal addresses show that the second call returned the stored image instead of drawing a new
    // one.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(f.atlas().glyphCount(), count);
    EXPECT_GT(first.width, 10);
    EXPECT_GT(first.height, 15);
    EXPECT_GT(first.top, 15);
}

}  // namespace
