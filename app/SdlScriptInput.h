#pragma once
// A windowed run's script sends its touches and keys as SDL events, so they come back through
// the window's own input path: finger 0 as the mouse, other fingers as touch-screen fingers,
// with rows counted from the top as SDL does.

struct SDL_Window;

namespace holdout::app {

void RouteScriptThroughSdl(SDL_Window* window);

}  // namespace holdout::app
