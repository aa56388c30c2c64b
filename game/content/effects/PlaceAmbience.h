#pragma once
// The standing effects of a battle place, which a weak device switches off while loading it.

#include "game/core/hub/GameTypes.h"

namespace holdout::content {

// The bridge's smoke and sparks ("EF") and the station's steam ("KhoiTest"); the other places
// have none.
void BuildPlaceAmbience(SceneID place);

}  // namespace holdout::content
