#pragma once
// The interface toolkit's place in the frame loop: its hooks join on first use, and an
// engine reset drops every registry it keeps.

namespace engine {

class UISystem {
public:
    static void Activate();
};

}  // namespace engine
