#pragma once
// Shared animation data of the zombie kinds.

namespace holdout {

class AnimationLoader {};

}  // namespace holdout
