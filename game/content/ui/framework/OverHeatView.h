#pragma once
// The two looks of a weapon's heat display, for the screens that host one.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {
class OverHeatUIControl;
}

namespace holdout::content {

// The list look (shop and equipment): the weapon's picture and name, a heat bar with its
// glow, the cooling time, the damage lost, and the cool-now button ("BtnCoolDown") with its
// price. Drawn at the parent's depth and above.
OverHeatUIControl* BuildOverHeatListView(engine::GameObject* parent, const std::string& name,
                                         const engine::Vector3& position, int depth = 4);
// The battle look: a slider bar of that width centred on the position, and under it its
// caption and the damage lost.
OverHeatUIControl* BuildOverHeatBattleBar(engine::GameObject* parent, const std::string& name,
                                          const engine::Vector3& position, int width, int depth = 4);

}  // namespace holdout::content
