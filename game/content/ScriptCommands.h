#pragma once
// The game's commands for scripted runs (`do NAME ...` in a --script file), so a test can deal
// a zombie's blow, wear an armour, revive or save where no screen does it yet.

namespace holdout::content {

//   behit DAMAGE [LIMB]  the first zombie in the scene strikes the player, with the limb's
//                        AnimAttackType number when given
//   wear ID              owns and wears that armour at its full points
//   revive               the revive screen's revive
//   save                 saves the game
//   tutorial-done        the tutorial counts as played, so the game saves
//   hands on|off         shows or hides the hands with the held weapon
void RegisterScriptCommands();

// The game's own steps, registered before a script is read so that their lines are checked:
//   aim zombie | aim X Y Z | aim off   from now on, each frame turns the player's view at the
//                                      head of the nearest live zombie or at the point
void RegisterScriptVerbs();

}  // namespace holdout::content
