#pragma once
// What the screens may offer while parts of the game are still stand-ins. A button whose click
// would end in one of these is hidden (in its template or when its screen shows), so that a
// player only meets buttons that do what they say; building the part sets its switch and the
// buttons come back.

namespace holdout::BuiltActions {

// The desktop's rewarded video "finishes" at once without showing anything: a reward for a
// watched video (free cash, a revive) would be free.
inline constexpr bool rewardedVideo = false;
// The shop and its pages (weapons, extras, items): buying a weapon or a boost.
inline constexpr bool shop = false;
// The gift-code screen.
inline constexpr bool giftCode = false;
// Power mode: its button would only play the meter's effects.
inline constexpr bool powerMode = false;
// The cloud copy's sync screens: saving to the cloud from the options does nothing but from
// the start menu.
inline constexpr bool cloudSync = false;

}  // namespace holdout::BuiltActions
