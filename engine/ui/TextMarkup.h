#pragma once
// Inline colour markup of labels: "[rrggbb]" starts a colour, "[-]" goes back to the colour
// before it. Any other bracketed text is ordinary text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct ColoredRun {
    std::string text;
    Color color;
};

class TextMarkup {
public:
    // Runs of one colour each, in order; empty runs are left out. A markup colour replaces
    // red, green and blue and keeps the base alpha.
    static std::vector<ColoredRun> Parse(std::string_view text, Color base);
    // The text with its colour markup removed.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
