#pragma once
// The splash scene's sound manager, effect pool manager and the pool "EffectPoolManager",
// kept through every later load.

namespace holdout::content {

void BuildEffectManagers();

}  // namespace holdout::content
