#pragma once
// The player's side of a battle place: the player template, and in each
// battle place the point zombies head for, the input manager and the grid of standing points.

#include <array>

#include "engine/math/Vector3.h"

namespace holdout::content {

// The grid's points, line by line from the front line, each line from the left column, for a
// player who starts at the origin facing -z (its left is +x).
using StandPoints = std::array<engine::Vector3, 9>;
StandPoints StandPointsOf(int sceneIndex);
// Where the player starts: the grid's default point and the zombies' target.
inline constexpr float kStartYawDegrees = 180.0f;

// "Prefab/Player/Player".
void RegisterPlayerTemplates();

// Builds them into the battle place being built; sceneIndex is its SceneID.
void BuildBattlePlayer(int sceneIndex);

}  // namespace holdout::content
