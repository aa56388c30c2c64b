#pragma once
// The battle of a battle place: its Gameplay object and the spawn points zombies come from.

namespace holdout::content {

// Builds them into the battle place being built; sceneIndex is its SceneID.
void BuildBattleGameplay(int sceneIndex);

}  // namespace holdout::content
