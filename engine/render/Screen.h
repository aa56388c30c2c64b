#pragma once
// The size of the drawing surface in pixels, origin bottom-left. The window sets it from its
// drawable size; headless runs set it from --screen.

#include <cstdint>

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;
    // The longest side asked for when no drawing driver tells its own limit.
    static constexpr int kMaxSide = 16384;

    static int width();
    static int height();
    static float dpi();
    // Bumped on every change of size, so that layouts can notice a resize.
    static uint64_t version();

    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
