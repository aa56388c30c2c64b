#pragma once
// The interface toolkit's place in the frame loop: its hooks join on first use (the app may
// call Activate at start), an engine reset drops every registry it keeps, and it draws the
// scene's text meshes and resolves the headless script's widget names.

namespace engine {

class UISystem {
public:
    static void Activate();
};

}  // namespace engine
