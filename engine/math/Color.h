/*
 * Holds colours as four floats for arithmetic and turns them into bytes or hex text and back. Both
 * ways out, ToRGBA8 and ToHex, pass through ToByte, the one place where channels are cut to 0..1;
 * FromHex reads bytes and hands them to FromRGBA8. The arithmetic treats alpha like the other
 * channels, so sums, tints and scaling change opacity too.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Eight bits a channel, as textures and hex colour markup store colours.
struct Color32 {
    // The order of the fields matters: ToRGBA8 and FromHex fill them by position.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// A linear RGBA colour. Channels are never clamped: a channel above 1 is kept (for glow
// and tint maths) and only saturates when drawn or converted to bytes.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow rather than pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // A t outside 0..1 carries on past the ends: from 0.2 to 0.6 with t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Only t is clamped; end colours with channels above 1 keep them.
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, and the result can be above 1 for a glowing colour.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Each channel clamped to [0, 1], then rounded to the nearest byte.
    Color32 ToRGBA8() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    // Dividing by a float matters, as whole-number division would turn every byte below 255 into
    // 0. A byte sent through here and back through ToRGBA8 comes out the same.
    static constexpr Color FromRGBA8(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    // "rrggbb" or "rrggbbaa", either case; none for any other text.
    static std::optional<Color> FromHex(std::string_view hex);
    // "RRGGBB" (upper case, alpha left out), the form of "[rrggbb]" label markup.
    std::string ToHex() const;

    // Returns a reference, so a channel can be set by its index; an index outside 0..3 throws.
    float& operator[](int i) {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Color index");
        }
    }
    float operator[](int i) const {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Color index");
        }
    }

private:
    // The cast drops the fraction, so adding 0.5 first makes it round: 0.5 becomes 127.5 + 0.5 =
    // 128, and 1 becomes 255.5, cut to 255. The clamp has to come before the cast, because a float
    // too large for a byte has no defined result.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
    }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise, as a tint.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled as well: opaque white times 0.5 is half transparent grey.
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
// Equal when closer than 1e-5 over the four channels.
constexpr bool operator==(Color x, Color y) {
    return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

inline std::optional<Color> Color::FromHex(std::string_view hex) {
    // Checked first because the loop reads digits in pairs; an even length keeps hex[i + 1] inside
    // the text. A leading "#" is not accepted: "#ff8000" has seven characters and gives none.
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    // The last byte starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Two digits make at most 15 * 16 + 15 = 255, so the byte cannot overflow. "ff8000" fills
        // 255, 128, 0 and leaves alpha at 255.
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromRGBA8({bytes[0], bytes[1], bytes[2], bytes[3]});
}

inline std::string Color::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Going through bytes clamps and rounds first, so a channel above 1 is written as "FF".
    const Color32 c = ToRGBA8();
    std::string text(6, '0');
    const std::uint8_t channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        // The upper four bits give the first digit and the lower four the second: 128 becomes
        // "80". FromHex reads the text back with alpha 1, whatever it was before.
        text[i * 2] = digits[channels[i] >> 4];
        text[i * 2 + 1] = digits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace engine
