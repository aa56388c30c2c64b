#pragma once
// A windowed run's script sends its touches and keys as SDL events, so they come back through
// the window's own input path: finger 0 as the mouse, other fingers as touch-screen fingers,
// with rows counted from the top as SDL does. The events are delivered as soon as they are
// pushed, so a step counts in the frame it runs, as it does headless.
//
// The script's `resize W H` step resizes the window as a player dragging its frame would
// (headless, the screen), so that a script can check what a resize keeps in place.

#include <functional>

struct SDL_Window;

namespace holdout::app {

// deliverEvents empties SDL's event queue through the window's event handling. A null
// window, when it closes, sends the steps straight to Input again.
void RouteScriptThroughSdl(SDL_Window* window, std::function<void()> deliverEvents);

// Registers `resize W H`; before a script is read.
void RegisterResizeStep();

}  // namespace holdout::app
