#pragma once
// The five battle places' rooms: floor, walls, ceiling, furniture, lamps and fog, and the
// wall group of their walls and cover. The player stands round the origin facing -z; the
// room runs from x = -11 to 11 and from z = 3 to -26. Whatever stands higher than a walker's
// chest keeps out of the sight lines from the standing grid to the spawn areas; lower cover
// may stand in them, so walkers go round it and stay in sight.

#include "game/core/hub/GameTypes.h"

namespace holdout::content {

// The sun, the fog and the room's own lamps; built before the player, whose camera takes the
// fog's colour.
void BuildPlaceLight(SceneID place);
// Walls first: the scene's first box-faced surface places the enemies' effects.
void BuildPlaceRoom(SceneID place);

}  // namespace holdout::content
