/*
 * Holds the surface size, the dpi and a version counter in one static state. Both setters call
 * HookReset before they change anything; the getters only read.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    uint64_t version = 0;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

void HookReset() {
    Application::AddHook(FramePhase::Reset, "Screen", [] {
        // The version moves on through a reset, since going back to 0 could match a number
        // remembered earlier and hide the change.
        const uint64_t version = State().version + 1;
        State() = ScreenState{};
        State().version = version;
    });
}
}  // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

float Screen::dpi() { return State().dpi; }

uint64_t Screen::version() { return State().version; }

void Screen::SetResolution(int width, int height) {
    HookReset();
    ScreenState& state = State();
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so asking for 0 × 0 on a 1 × 1 screen is no change.
    if (width != state.width || height != state.height) {
        state.width = width;
        state.height = height;
        ++state.version;
    }
}

void Screen::SetDpi(float dpi) {
    HookReset();
    State().dpi = dpi;
}

}  // namespace engine
