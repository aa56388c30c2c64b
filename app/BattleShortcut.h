#pragma once
// `--battle ID`: a run that goes straight into a battle, as a player would by tapping Play on
// the start menu and then the mission on the map, so a script starts at the battle.

namespace holdout::app {

void PlayBattleAtStart(int battleID);
// The battle asked for cannot be played: the run ended on the map, before its loading.
bool BattleRefused();

}  // namespace holdout::app
