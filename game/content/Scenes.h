#pragma once
// The game's seven scenes, registered with the engine by build index.

namespace holdout::content {

void RegisterScenes();

// The first scene: the hub, the loading screen, the transition and the start menu.
void BuildSplash();
void BuildMap();
void BuildBattlePlace(int sceneIndex);
// The battle place's navigation mesh over its floor, round its walls and cover.
void BuildBattleNavMesh();

}  // namespace holdout::content
