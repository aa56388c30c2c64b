/*
 * Pins down the text helpers for parsing, formatting, rounding, Base64, hex and string handling,
 * which follow .NET's culture-invariant forms for numbers. Most tests walk a table of inputs with
 * the expected text, value or outcome, and many use SCOPED_TRACE to name the row that fails. The
 * throwing parsers tell bad form from a value out of range, while their Try counterparts return
 * false for both, and the numeric ones then leave zero in the output.
 */
#include "engine/core/Text.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace text = engine::text;
using engine::FormatError;
using engine::OverflowError;

namespace {

enum class Outcome { Ok, Format, Overflow };

// Runs the callable and turns the way it ends into a value that a table can hold. OverflowError is
// caught first, so it would keep its own outcome even if it derived from FormatError. Any other
// exception passes through and fails the test.
template <class Parse>
Outcome OutcomeOf(Parse parse) {
    try {
        parse();
        return Outcome::Ok;
    } catch (const OverflowError&) {
        return Outcome::Overflow;
    } catch (const FormatError&) {
        return Outcome::Format;
    }
}

struct IntCase {
    const char* text;
    Outcome outcome;
    // Compared only when the outcome is Ok; the 0 in the other rows is a filler.
    int64_t value;
};

} // namespace

TEST(TextIntegerParse, Int32AcceptsDotNetFormsAndReportsRangeAndFormErrors) {
    // Both limits are tried with the number just past them, and a number too long even for 64 bits
    // must still count as overflow, not bad form. White space is allowed around the number but not
    // inside it, and a sign must touch its digits: "- 5" is a format error.
    const IntCase cases[] = {
        {"2147483647", Outcome::Ok, 2147483647},
        {"-2147483648", Outcome::Ok, -2147483648LL},
        {"2147483648", Outcome::Overflow, 0},
        {"-2147483649", Outcome::Overflow, 0},
        {"99999999999999999999999", Outcome::Overflow, 0},
        {" 12 ", Outcome::Ok, 12},
        {"\t7\r\n", Outcome::Ok, 7},
        {"+5", Outcome::Ok, 5},
        {"-0", Outcome::Ok, 0},
        {"007", Outcome::Ok, 7},
        {"1 2", Outcome::Format, 0},
        {"", Outcome::Format, 0},
        {"   ", Outcome::Format, 0},
        {"+", Outcome::Format, 0},
        {"- 5", Outcome::Format, 0},
        {"+-5", Outcome::Format, 0},
        {"12a", Outcome::Format, 0},
        {"1.0", Outcome::Format, 0},
        {"0x10", Outcome::Format, 0},
        {"1,000", Outcome::Format, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t value = -1;
        EXPECT_EQ(OutcomeOf([&] { value = text::ParseInt32(c.text); }), c.outcome);
        // Starts at -1 so that the 0 expected after a failure must have been written by the call
        // itself.
        int32_t tried = -1;
        EXPECT_EQ(text::TryParseInt32(c.text, tried), c.outcome == Outcome::Ok);
        if (c.outcome == Outcome::Ok) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(tried, c.value);
        } else {
            EXPECT_EQ(tried, 0);
        }
    }
}

TEST(TextIntegerParse, NarrowAndWideTypesHaveTheirOwnRanges) {
    struct Case {
        const char* text;
        Outcome int64Outcome;
        Outcome uint16Outcome;
        Outcome byteOutcome;
    };
    // A well-formed negative number is out of range for an unsigned type, not badly formed, so
    // "-1" overflows while "-0" is plain zero. 18446744073709551616 is 2 to the 64th: an unchecked
    // 64-bit sum of its digits would wrap round to 0 and look valid.
    const Case cases[] = {
        {"255", Outcome::Ok, Outcome::Ok, Outcome::Ok},
        {"256", Outcome::Ok, Outcome::Ok, Outcome::Overflow},
        {"65535", Outcome::Ok, Outcome::Ok, Outcome::Overflow},
        {"65536", Outcome::Ok, Outcome::Overflow, Outcome::Overflow},
        {"-1", Outcome::Ok, Outcome::Overflow, Outcome::Overflow},
        {"-0", Outcome::Ok, Outcome::Ok, Outcome::Ok},
        {"9223372036854775807", Outcome::Ok, Outcome::Overflow, Outcome::Overflow},
        {"-9223372036854775808", Outcome::Ok, Outcome::Overflow, Outcome::Overflow},
        {"9223372036854775808", Outcome::Overflow, Outcome::Overflow, Outcome::Overflow},
        {"18446744073709551616", Outcome::Overflow, Outcome::Overflow, Outcome::Overflow},
        {"x", Outcome::Format, Outcome::Format, Outcome::Format},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OutcomeOf([&] { text::ParseInt64(c.text); }), c.int64Outcome);
        EXPECT_EQ(OutcomeOf([&] { text::ParseUInt16(c.text); }), c.uint16Outcome);
        EXPECT_EQ(OutcomeOf([&] { text::ParseByte(c.text); }), c.byteOutcome);
    }
    // The lowest value has a magnitude one larger than the highest, so reading the digits as a
    // positive int64_t and negating afterwards would overflow here.
    EXPECT_EQ(text::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(text::ParseUInt16(" 65535 "), 65535);
    EXPECT_EQ(text::ParseByte("+255"), 255);
    uint8_t byte = 9;
    EXPECT_FALSE(text::TryParseByte("256", byte));
    EXPECT_EQ(byte, 0);
}

TEST(TextFloatParse, ReadsInvariantFormsAndRejectsOthers) {
    struct Case {
        const char* text;
        Outcome outcome;
        double value;
    };
    // A value too small to represent becomes 0 and is accepted, while one too large overflows:
    // 1e-400 against 1e400. A zero mantissa stays zero whatever the exponent. Hexadecimal floats
    // and "inf", which C's strtod would take, are refused, as is a comma for the decimal point.
    const Case cases[] = {
        {"12.5", Outcome::Ok, 12.5},
        {" -0.25 ", Outcome::Ok, -0.25},
        {"+3", Outcome::Ok, 3},
        {".5", Outcome::Ok, 0.5},
        {"5.", Outcome::Ok, 5},
        {"1e3", Outcome::Ok, 1000},
        {"1.5E-2", Outcome::Ok, 0.015},
        {"2e+2", Outcome::Ok, 200},
        {"1e-400", Outcome::Ok, 0},
        {"1e400", Outcome::Overflow, 0},
        {"0e999999", Outcome::Ok, 0},
        {"", Outcome::Format, 0},
        {".", Outcome::Format, 0},
        {"1,5", Outcome::Format, 0},
        {"1e", Outcome::Format, 0},
        {"e5", Outcome::Format, 0},
        {"1.2.3", Outcome::Format, 0},
        {"0x1p3", Outcome::Format, 0},
        {"inf", Outcome::Format, 0},
        {"1 000", Outcome::Format, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -1;
        EXPECT_EQ(OutcomeOf([&] { value = text::ParseDouble(c.text); }), c.outcome);
        if (c.outcome == Outcome::Ok) {
            EXPECT_EQ(value, c.value);
        }
    }
    EXPECT_EQ(text::ParseFloat("0.1"), 0.1f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range check has to be
    // made for float. In the other direction 1e-50 lies below the smallest float and becomes 0.
    EXPECT_EQ(OutcomeOf([] { text::ParseFloat("1e39"); }), Outcome::Overflow);
    EXPECT_EQ(text::ParseFloat("1e-50"), 0.0f);
    // NaN is not equal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(text::ParseDouble("NaN")));
    EXPECT_EQ(text::ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    float tried = 7;
    EXPECT_FALSE(text::TryParseFloat("abc", tried));
    EXPECT_EQ(tried, 0);
}

TEST(TextBool, ReadsTrueAndFalseInAnyCaseAndWritesCapitalised) {
    EXPECT_TRUE(text::ParseBool("True"));
    EXPECT_TRUE(text::ParseBool(" tRUE\n"));
    EXPECT_FALSE(text::ParseBool("FALSE"));
    // A whole word is needed: digits, a cut word, trailing characters and a space inside are all
    // refused, while white space around the word is accepted above.
    for (const char* bad : {"", "1", "yes", "Tru", "True1", "T rue"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(text::ParseBool(bad), FormatError);
        bool out = true;
        EXPECT_FALSE(text::TryParseBool(bad, out));
    }
    EXPECT_EQ(text::FormatBool(true), "True");
    EXPECT_EQ(text::FormatBool(false), "False");
}

TEST(TextGeneralFormat, FloatUsesSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Scientific form starts when the exponent reaches the number of digits, so 9999999 stays
    // plain and 1e7 becomes 1E+07. At the small end 0.0001 is still plain and 1e-05 is not. The
    // exponent has at least two digits, trailing zeros are dropped, and negative zero loses its
    // sign.
    const Case cases[] = {
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e+07f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {16777215.0f, "1.677722E+07"},
        {0.0001f, "0.0001"},
        {1e-05f, "1E-05"},
        {1.5e-05f, "1.5E-05"},
        {-2.75f, "-2.75"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.4028235e38f, "3.402823E+38"},
        {1.17549435e-38f, "1.175494E-38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::FormatFloat(c.value), c.text) << c.text;
    }
}

TEST(TextGeneralFormat, DoubleUsesFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to 15 digits hides the binary error: 0.1 + 0.2 is stored as about
    // 0.30000000000000004 and prints as 0.3. The exponent must be judged after rounding, because a
    // carry can add a digit: 99999999999999.99 becomes 100000000000000, which has 15 digits and so
    // stays plain.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e300, "1E+300"},
        {-1.5e-10, "-1.5E-10"},
        {99999999999999.99, "100000000000000"},
        {0.99999999999999999, "1"},
        {-0.0, "0"},
        {12.5, "12.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::FormatDouble(c.value), c.text) << c.text;
    }
}

TEST(TextNumberFormat, NAndGroupedAndDigitPatterns) {
    struct NCase {
        double value;
        int decimals;
        const char* text;
    };
    // Grouping comes after rounding, since a carry can open a new group: 999.95 with one decimal
    // becomes 1,000.0. The sign too is decided on the rounded value.
    const NCase nCases[] = {
        {1234.56, 1, "1,234.6"},
        {0.05, 1, "0.1"},
        {0.15, 1, "0.2"},   // 15 digits first: 0.150000000000000, then away from zero
        {0.25, 1, "0.3"},   // an exact half rounds away from zero
        {-0.25, 1, "-0.3"},
        {-0.04, 1, "0.0"},  // rounds to zero: no sign
        {999.95, 1, "1,000.0"},
        {1234567.0, 0, "1,234,567"},
        {12, 2, "12.00"},
        {0, 1, "0.0"},
        {-1234567.891, 2, "-1,234,567.89"},
    };
    for (const NCase& c : nCases) {
        EXPECT_EQ(text::FormatN(c.value, c.decimals), c.text) << c.text;
    }
    EXPECT_EQ(text::FormatN(int64_t{1234567}, 1), "1,234,567.0");
    EXPECT_EQ(text::FormatFixed(1234.5, 2), "1234.50");

    struct IntCase {
        int64_t value;
        const char* grouped;
        const char* d2;
    };
    // Both forms pad to at least two digits, and the sign is not counted: -5 gives -05. The lowest
    // int64_t has no positive counterpart in its own type, so its magnitude has to be taken as
    // unsigned before the digits are written.
    const IntCase intCases[] = {
        {0, "00", "00"},
        {5, "05", "05"},
        {-5, "-05", "-05"},
        {12, "12", "12"},
        {123, "123", "123"},
        {1234, "1,234", "1234"},
        {1234567, "1,234,567", "1234567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", "-9223372036854775808"},
    };
    for (const IntCase& c : intCases) {
        EXPECT_EQ(text::FormatGrouped(c.value), c.grouped);
        EXPECT_EQ(text::FormatD(c.value, 2), c.d2);
    }
}

TEST(TextCompositeFormat, FillsPositionalItemsWithTheirFormats) {
    EXPECT_EQ(text::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(text::Format("{1} before {0}", "a", "b"), "b before a");
    EXPECT_EQ(text::Format("{0:D2}:{1:D2}", 5, 42), "05:42");
    EXPECT_EQ(text::Format("{0:D3}", -7), "-007");
    EXPECT_EQ(text::Format("{0:N1}", 1234.56), "1,234.6");
    EXPECT_EQ(text::Format("{0:N0} gold", int64_t{1234567}), "1,234,567 gold");
    EXPECT_EQ(text::Format("{0:0,0}", 5), "05");
    EXPECT_EQ(text::Format("{0:F2}", 2.5f), "2.50");
    EXPECT_EQ(text::Format("{0} {1} {2}", 0.1f, 0.1, true), "0.1 0.1 True");
    // The exponent of 1234.5 is 3, which reaches the precision of 3, so the result turns
    // scientific: 1.23E+03.
    EXPECT_EQ(text::Format("{0:G3}", 1234.5), "1.23E+03");
    // Doubled braces stand for one literal brace, so this reads as a brace, item 0 and a brace.
    EXPECT_EQ(text::Format("{{{0}}}", 1), "{1}");
    // A positive width pads on the left and a negative one on the right, here with three spaces
    // each.
    EXPECT_EQ(text::Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(text::Format("{0:D2}", std::string("text ignores formats")), "text ignores formats");
    EXPECT_EQ(text::Format("no items"), "no items");

    // One argument is passed, so {1} points past the end. The others are braces left open or
    // unmatched, an index that is no number, and an unknown format letter.
    for (const char* bad : {"{1}", "{", "}", "{0", "{a}", "{0:Q}", "{0:D2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(text::Format(bad, 1), FormatError);
    }
    // D is for integers, so a floating-point argument is an error, whereas a string argument, as
    // above, ignores its format.
    EXPECT_THROW(text::Format("{0:D2}", 1.5), FormatError);
}

TEST(TextRounding, HalvesGoToTheEvenNeighbour) {
    // The values next to 2.5 on either side are not halves and must go to 2 and 3. At
    // 4503599627370497, 2 to the 52nd plus 1, a double has no fraction bits left: adding 0.5 and
    // taking the floor would give ...498, so such values must come back unchanged. Since -0.0
    // equals 0, the sign of a rounded -0.5 is not checked.
    const std::array<std::pair<double, double>, 10> cases = {{
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999999999996, 2}, {2.5000000000000004, 3}, {4503599627370497.0, 4503599627370497.0},
    }};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(text::RoundHalfToEven(value), rounded) << value;
    }
}

TEST(TextBase64, RoundTripsEveryTailLengthAndRejectsBadInput) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Lengths 0 to 6 meet each remainder by three at least twice. One byte left over gives two
    // characters and two padding signs, two bytes give three characters and one sign.
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::ToBase64(std::string_view(c.plain)), c.encoded);
        const auto decoded = text::FromBase64(c.encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.plain);
    }
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) {
        // Every byte value appears once, and 256 leaves a remainder of 1 by three, so the round
        // trip also covers a padded tail.
        all[i] = static_cast<uint8_t>(255 - i);
    }
    EXPECT_EQ(text::FromBase64(text::ToBase64(all)), all);
    // These bits split into 62, 63 and 60, which brings in the two characters of the alphabet that
    // are neither letters nor digits.
    EXPECT_EQ(text::ToBase64(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");

    const auto spaced = text::FromBase64(" Zm9v\r\nYmFy ");
    EXPECT_EQ(std::string(spaced.begin(), spaced.end()), "foobar");
    // Refused are a length that is no multiple of four, padding too early or too long, two
    // encodings joined together, and the URL variant's - and _. The last row holds bytes above
    // 0x7f, which are negative where char is signed and so cannot index a table as they stand.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "====", "Zm=v", "Zg==Zg==", "Zm9v_-==", "Zg\xc3\xa9="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(text::FromBase64(bad), FormatError);
    }
}

TEST(TextHex, WritesLowercaseTwoDigitsPerByte) {
    std::array<uint8_t, 16> id{};
    for (size_t i = 0; i < id.size(); ++i) {
        // 17 is 0x11, so byte i shows its own digit twice, from 00 up to 15 * 17 = 255, or ff, and
        // a misplaced byte is easy to spot.
        id[i] = static_cast<uint8_t>(i * 17);
    }
    EXPECT_EQ(text::ToHex32(id), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(text::ToHex(std::vector<uint8_t>{0x0a, 0xf0}), "0af0");
}

TEST(TextStrings, SplitKeepsOrDropsEmptyParts) {
    using Parts = std::vector<std::string>;
    // The parts number one more than the separators, so a trailing comma gives a last empty part
    // and an empty text gives one empty part. When empty parts are dropped, an empty text gives
    // none.
    EXPECT_EQ(text::Split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(text::Split("a,,b,", ',', true), (Parts{"a", "b"}));
    EXPECT_EQ(text::Split("", ','), (Parts{""}));
    EXPECT_EQ(text::Split("", ',', true), Parts{});
    EXPECT_EQ(text::Split("abc", ','), (Parts{"abc"}));
    EXPECT_EQ(text::Split("1||2||", "||"), (Parts{"1", "2", ""}));
}

TEST(TextStrings, CaseTrimAndReplaceWorkOnAsciiOnly) {
    EXPECT_EQ(text::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(text::Trim("   "), "");
    // The two bytes after the space are a UTF-8 letter outside ASCII and must pass through
    // untouched.
    EXPECT_EQ(text::ToUpper("Mission_1 \xc3\xa9"), "MISSION_1 \xc3\xa9");
    EXPECT_EQ(text::ToLower("GoLD"), "gold");
    EXPECT_TRUE(text::EqualsIgnoreCase("Prefab/UI", "prefab/ui"));
    EXPECT_FALSE(text::EqualsIgnoreCase("Prefab", "Prefabs"));
    EXPECT_TRUE(text::StartsWith("Config/Mission", "Config/"));
    EXPECT_TRUE(text::EndsWith("Player(Clone)", "(Clone)"));
    // The suffix is longer than the text, so the length must be compared first, or the check would
    // read before the start.
    EXPECT_FALSE(text::EndsWith("e)", "(Clone)"));
    EXPECT_EQ(text::Replace("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from left to right without overlap: the first two letters become b and the
    // third is left over. An empty pattern would match everywhere without moving forward, so it is
    // an error.
    EXPECT_EQ(text::Replace("aaa", "aa", "b"), "ba");
    EXPECT_THROW(text::Replace("abc", "", "x"), std::invalid_argument);
}
