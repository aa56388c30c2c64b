#pragma once
// `holdout --demo`: a small lit scene with fog and particles that shows the drawing at work
// (screenshots of it check the OpenGL path). Not part of the game.

#include <cstdint>

namespace holdout::app {

// Headless demo runs stop after this many frames unless --frames says otherwise.
inline constexpr int64_t kDemoHeadlessFrames = 30;

void BuildDemoScene();

}  // namespace holdout::app
