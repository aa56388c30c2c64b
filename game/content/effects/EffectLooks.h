/*
 * Constant particle presets that the effect builders stack as named layers, so one burst can mix a
 * flash, smoke and debris. Each preset is filled by position, so its values must stay in the order
 * in which EmitterLook declares its members. Several presets serve more than one effect, and some
 * effects borrow only the two colours, from and to, and give their own numbers for the rest. A
 * template's lifetime is worked out from the looks of its layers, so an edit here can change how
 * long an effect stays as well as how it appears.
 */
#pragma once
// The looks of the game's particles, by what they show.

#include "game/content/effects/Emitters.h"

namespace holdout::content::looks {

using engine::Color;

// Hits.
inline constexpr EmitterLook kFlash{{1.0f, 0.95f, 0.7f, 1.0f}, {1.0f, 0.8f, 0.4f, 1.0f}, 0.35f, 0.2f, 0.06f, 0.0f, 90.0f, 1, 1.6f};
// Stops after eight values where kSparks gives ten; the members left out take the defaults of
// EmitterLook.
inline constexpr EmitterLook kHole{{0.05f, 0.05f, 0.05f, 1.0f}, {0.1f, 0.09f, 0.08f, 1.0f}, 0.08f, 0.0f, 3.0f, 0.0f, 0.0f, 1};
inline constexpr EmitterLook kDust{{0.55f, 0.5f, 0.42f, 0.7f}, {0.45f, 0.42f, 0.36f, 0.5f}, 0.3f, 0.8f, 0.9f, -0.05f, 35.0f, 3, 2.5f};
// Shared by the bullet hits on walls and by the lasting burn effects, so a change for one shows in
// the other.
inline constexpr EmitterLook kSmoke{{0.5f, 0.5f, 0.5f, 0.6f}, {0.35f, 0.35f, 0.36f, 0.4f}, 0.35f, 0.6f, 1.2f, -0.08f, 25.0f, 3, 3.0f};
inline constexpr EmitterLook kChips{{0.6f, 0.58f, 0.55f, 1.0f}, {0.4f, 0.38f, 0.35f, 1.0f}, 0.05f, 4.0f, 0.5f, 1.0f, 40.0f, 5, 0.6f};
inline constexpr EmitterLook kGrit{{0.5f, 0.42f, 0.3f, 1.0f}, {0.32f, 0.27f, 0.2f, 1.0f}, 0.04f, 3.0f, 0.45f, 1.2f, 30.0f, 5, 0.6f};
// The shotgun's hit on iron takes only these two colours and sets its own numbers, for example 14
// where this has 7; a new colour reaches that effect, a new number does not.
inline constexpr EmitterLook kSparks{{1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}, 0.03f, 7.0f, 0.35f, 1.0f, 50.0f, 7, 0.3f, true};
inline constexpr EmitterLook kMark{{0.15f, 0.14f, 0.13f, 1.0f}, {0.2f, 0.19f, 0.17f, 1.0f}, 0.12f, 0.0f, 4.0f, 0.0f, 0.0f, 1};
inline constexpr EmitterLook kSplinters{{0.6f, 0.42f, 0.22f, 1.0f}, {0.42f, 0.28f, 0.14f, 1.0f}, 0.06f, 4.5f, 0.6f, 1.2f, 45.0f, 6, 0.7f};

// Blood.
inline constexpr EmitterLook kBloodSplat{{0.45f, 0.02f, 0.02f, 1.0f}, {0.3f, 0.0f, 0.0f, 1.0f}, 0.3f, 0.3f, 0.5f, 0.0f, 90.0f, 1, 1.5f};
inline constexpr EmitterLook kBloodDrops{{0.6f, 0.03f, 0.03f, 1.0f}, {0.35f, 0.0f, 0.0f, 1.0f}, 0.06f, 3.0f, 0.6f, 1.5f, 60.0f, 5, 0.8f};
inline constexpr EmitterLook kBloodMist{{0.55f, 0.05f, 0.05f, 0.6f}, {0.4f, 0.02f, 0.02f, 0.4f}, 0.4f, 0.5f, 0.4f, 0.0f, 90.0f, 1, 2.0f};
// Used whole when a zombie loses a part; the body explosion keeps the colours but replaces the
// numbers, with 30 in place of 14.
inline constexpr EmitterLook kGore{{0.5f, 0.08f, 0.06f, 1.0f}, {0.3f, 0.25f, 0.2f, 1.0f}, 0.14f, 4.0f, 1.1f, 1.5f, 90.0f, 14, 0.8f};

// Elements.
inline constexpr EmitterLook kFire{{1.0f, 0.75f, 0.2f, 1.0f}, {0.95f, 0.3f, 0.05f, 1.0f}, 0.5f, 1.5f, 0.7f, -0.3f, 90.0f, 18, 1.8f};
// Part of the shared fire blast and also of the flying fire ball.
inline constexpr EmitterLook kEmbers{{1.0f, 0.6f, 0.1f, 1.0f}, {1.0f, 0.35f, 0.05f, 1.0f}, 0.05f, 5.0f, 0.9f, 0.6f, 90.0f, 16, 0.4f, true};
inline constexpr EmitterLook kBlastSmoke{{0.25f, 0.22f, 0.2f, 0.8f}, {0.12f, 0.11f, 0.1f, 0.6f}, 0.9f, 1.2f, 1.8f, -0.15f, 90.0f, 10, 2.5f};
inline constexpr EmitterLook kBurn{{1.0f, 0.6f, 0.1f, 1.0f}, {0.9f, 0.25f, 0.05f, 1.0f}, 0.25f, 0.8f, 0.6f, -0.4f, 30.0f, 20, 0.5f};
inline constexpr EmitterLook kFireBall{{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.45f, 0.1f, 1.0f}, 0.45f, 0.3f, 0.4f, 0.0f, 90.0f, 12, 0.4f};
inline constexpr EmitterLook kIceShards{{0.75f, 0.9f, 1.0f, 1.0f}, {0.45f, 0.7f, 1.0f, 1.0f}, 0.1f, 4.0f, 0.9f, 1.0f, 90.0f, 16, 0.6f};
inline constexpr EmitterLook kFrost{{0.9f, 0.97f, 1.0f, 0.6f}, {0.6f, 0.8f, 1.0f, 0.4f}, 0.6f, 0.6f, 1.2f, 0.0f, 90.0f, 8, 2.0f};
// The lightning strike and the lightning chain both use this look; the strike adds a flash of its
// own.
inline constexpr EmitterLook kBolt{{0.85f, 0.95f, 1.0f, 1.0f}, {0.45f, 0.7f, 1.0f, 1.0f}, 0.06f, 14.0f, 0.25f, 0.0f, 8.0f, 10, 0.5f, true};
inline constexpr EmitterLook kShock{{0.6f, 0.85f, 1.0f, 0.9f}, {0.35f, 0.55f, 1.0f, 0.7f}, 0.08f, 6.0f, 0.3f, 0.0f, 90.0f, 14, 0.3f, true};
inline constexpr EmitterLook kHoly{{1.0f, 0.92f, 0.55f, 0.8f}, {0.95f, 0.8f, 0.35f, 0.6f}, 0.3f, 1.5f, 1.5f, -0.2f, 90.0f, 20, 0.4f};
inline constexpr EmitterLook kStoneChunks{{0.5f, 0.47f, 0.42f, 1.0f}, {0.36f, 0.34f, 0.3f, 1.0f}, 0.18f, 5.0f, 1.0f, 1.5f, 90.0f, 12, 0.9f};
inline constexpr EmitterLook kGlitter{{1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.05f, 1.5f, 0.6f, 0.0f, 90.0f, 10, 0.2f};

// The tracer and the minigun's extra tracers.
inline constexpr EmitterLook kTracer{{1.0f, 0.95f, 0.7f, 1.0f}, {1.0f, 0.85f, 0.5f, 1.0f}, 0.02f, 0.0f, 0.1f, 0.0f, 0.0f, 1, 1.0f, true};
// Separate from kTracer so that either can be tuned without touching the other.
inline constexpr EmitterLook kMinigunTracer{{1.0f, 0.8f, 0.4f, 1.0f}, {1.0f, 0.65f, 0.3f, 1.0f}, 0.015f, 60.0f, 0.2f, 0.0f, 2.0f, 4, 1.0f, true};

}  // namespace holdout::content::looks
