/*
 * Builds the battle places out of primitives. Each place has a Shell with its colours, light, fog
 * and wall heights, and a Furnish function that sets out its pieces. BuildPlaceLight uses only the
 * light and fog, while BuildPlaceRoom raises the walls first, then furnishes, then hangs lamps
 * where there is a ceiling. The Furnisher keeps the position last given to At, and the Trim, Glow
 * and Cover calls after it are offsets from there, so these calls cannot be reordered freely. Both
 * entry points treat an unlisted place as the hospital.
 */
#include "game/content/BattlePlaces.h"

#include "engine/core/GameObject.h"
#include "game/content/Furniture.h"
#include "game/content/Props.h"
#include "game/content/effects/ShootableSurfaces.h"
#include "game/enemies/FastColliderWallGroup.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace fu = furniture;

namespace {

// Height of the back and front walls in every place; the side walls take theirs from the shell.
constexpr float kWallHeight = 5.0f;
constexpr float kWallThickness = 0.6f;
// The walls' inner faces.
constexpr float kSideFaceX = 10.7f;
// Depth runs towards negative z. From 3 to -25.7 the room is 28.7 deep, and between the side faces
// it is 21.4 wide.
constexpr float kBackFaceZ = -25.7f;
constexpr float kFrontFaceZ = 3.0f;

// A room's look. A ceiling height of 0 leaves the sky open; side walls lower than the back
// are a bridge's parapets.
struct Shell {
    Color floor;
    Color walls;
    Color fog;
    Color sun;
    float sunIntensity;
    float fogStart;
    float fogEnd;
    // Also the height from which CeilingLamps hangs its lamps.
    float ceiling;
    // Used for both the visible side walls and their wall volumes, so the two stay equally high.
    float sideHeight;
    bool frontWall;
};

// The values fill Shell by position, so adding or moving a field means editing every row. The
// bridge's last numbers read: sun 0.55, fog from 10 to 40, open sky, side walls 1.2 high, no front
// wall.
Shell ShellOf(SceneID place) {
    switch (place) {
        case SceneID::Bridge:
            return {{0.2f, 0.2f, 0.22f}, {0.5f, 0.5f, 0.52f}, {0.1f, 0.13f, 0.2f}, {0.6f, 0.7f, 1.0f},
                    0.55f, 10.0f, 40.0f, 0.0f, 1.2f, false};
        // The indoor ceilings, 4 to 4.5 high, lie below the top of the 5 high walls, so no gap
        // opens between them.
        case SceneID::Prison:
            return {{0.36f, 0.34f, 0.32f}, {0.46f, 0.3f, 0.25f}, {0.1f, 0.08f, 0.07f}, {1.0f, 0.8f, 0.55f},
                    0.35f, 8.0f, 32.0f, 4.0f, kWallHeight, true};
        case SceneID::Subway_Station:
            return {{0.55f, 0.52f, 0.45f}, {0.82f, 0.8f, 0.7f}, {0.1f, 0.1f, 0.08f}, {1.0f, 0.92f, 0.7f},
                    0.35f, 8.0f, 34.0f, 4.5f, kWallHeight, true};
        case SceneID::City_Corner:
            return {{0.24f, 0.24f, 0.26f}, {0.45f, 0.38f, 0.34f}, {0.16f, 0.12f, 0.16f}, {1.0f, 0.65f, 0.45f},
                    0.5f, 10.0f, 40.0f, 0.0f, kWallHeight, false};
        // BuildPlaceRoom has the same fallback. The two must agree, or an unlisted place would get
        // one place's furniture inside another's walls.
        case SceneID::Hospital:
        default:
            return {{0.4f, 0.46f, 0.44f}, {0.78f, 0.82f, 0.78f}, {0.18f, 0.24f, 0.23f}, {0.85f, 1.0f, 0.92f},
                    0.35f, 8.0f, 34.0f, 4.2f, kWallHeight, true};
    }
}

// Takes the centre of the box, so a wall standing on the floor passes half its height as y.
void Wall(const char* name, const Vector3& centre, const Vector3& size, const Color& color) {
    MakeShootable(Prop(name, engine::PrimitiveType::Box, centre, size, color), EffectType::Wall, KvLayer::Ground);
}

// Makes each wall twice: a visible box that shots can strike, and a wall volume in the group. The
// boxes lie behind the inner faces, so their centres move out by half the thickness, as with the
// left wall at -10.7 - 0.3 = -11. The volumes follow the faces themselves.
void BuildShell(Furnisher& f, const Shell& shell) {
    const float half = kWallThickness * 0.5f;
    // A width of 22 reaches 11 to each side, past the side faces at 10.7, which closes the
    // corners.
    Wall("WallBack", {0.0f, kWallHeight * 0.5f, kBackFaceZ - half}, {22.0f, kWallHeight, kWallThickness}, shell.walls);
    // A length of 30 around z -12 runs from 3 to -27, the same span as the side volumes below.
    Wall("WallLeft", {-kSideFaceX - half, shell.sideHeight * 0.5f, -12.0f}, {kWallThickness, shell.sideHeight, 30.0f},
         shell.walls);
    Wall("WallRight", {kSideFaceX + half, shell.sideHeight * 0.5f, -12.0f}, {kWallThickness, shell.sideHeight, 30.0f},
         shell.walls);
    MakeShootable(Prop("Floor", engine::PrimitiveType::Plane, {0, 0, -12}, {2.4f, 1, 3.0f}, shell.floor),
                  EffectType::Ground, KvLayer::Ground);
    f.WallVolume("WallBack", {-11, 0, kBackFaceZ}, {11, 0, kBackFaceZ}, 0.5f, kWallHeight);
    f.WallVolume("WallLeft", {-kSideFaceX, 0, 3}, {-kSideFaceX, 0, -27}, 0.5f, shell.sideHeight);
    f.WallVolume("WallRight", {kSideFaceX, 0, 3}, {kSideFaceX, 0, -27}, 0.5f, shell.sideHeight);
    if (shell.frontWall) {
        Wall("WallFront", {0.0f, kWallHeight * 0.5f, kFrontFaceZ + half}, {22.0f, kWallHeight, kWallThickness},
             shell.walls);
        f.WallVolume("WallFront", {-11, 0, kFrontFaceZ}, {11, 0, kFrontFaceZ}, 0.5f, kWallHeight);
    }
    if (shell.ceiling > 0.0f) {
        // Centred at -11.5 and 29.5 deep, the ceiling spans z 3.25 to -26.25 and so overlaps both
        // end walls.
        f.At({0.0f, 0.0f, -11.5f}, 0.0f);
        f.Trim("Ceiling", {0.0f, shell.ceiling, 0.0f}, {22.0f, 0.1f, 29.5f}, shell.walls);
    }
}

// A band along the three walls at the foot, as hospitals and stations paint them.
void WallBand(Furnisher& f, float bottom, float height, const Color& color) {
    // With the position at the origin, the offsets below are plain room coordinates.
    f.At({0.0f, 0.0f, 0.0f}, 0.0f);
    // Half the strip's 0.04 thickness is added to the face, so it lies against the wall from -10.7
    // to -10.66 instead of sinking halfway in.
    f.Trim("WallBand", {-kSideFaceX + 0.02f, bottom, -11.5f}, {0.04f, height, 29.4f}, color);
    f.Trim("WallBand", {kSideFaceX - 0.02f, bottom, -11.5f}, {0.04f, height, 29.4f}, color);
    f.Trim("WallBand", {0.0f, bottom, kBackFaceZ + 0.02f}, {21.4f, height, 0.04f}, color);
}

// A door in the back wall, where zombies of a back spawn area come through.
void BackDoor(Furnisher& f, float x, const Color& frame, const Color& leaf) {
    // The position lies on the wall's face, so z offsets count into the room. The frame fills 0 to
    // 0.06 and the leaf 0.05 to 0.09, which keeps the leaf visible in front, with 0.15 of frame at
    // each side and 0.2 above.
    f.At({x, 0.0f, kBackFaceZ}, 0.0f);
    f.Trim("DoorFrame", {0.0f, 0.0f, 0.03f}, {2.0f, 2.5f, 0.06f}, frame);
    f.Trim("Door", {0.0f, 0.0f, 0.07f}, {1.7f, 2.3f, 0.04f}, leaf);
}

// Sets five lamps in a zigzag down the room, at z -2, -7, -12, -17 and -22, with x changing
// between -2.5 and 2.5. The height must be that of a real ceiling.
void CeilingLamps(Furnisher& f, float height, const Color& color, float intensity) {
    for (int i = 0; i < 5; ++i) {
        const float z = -2.0f - 5.0f * static_cast<float>(i);
        const float x = (i % 2 == 0) ? -2.5f : 2.5f;
        f.At({x, 0.0f, z}, 0.0f);
        // The panel ends 0.01 below the ceiling, so the two surfaces do not coincide; under a
        // ceiling of 4 it fills 3.94 to 3.99.
        f.Glow("LampPanel", {0.0f, height - 0.06f, 0.0f}, {1.4f, 0.05f, 0.5f}, color);
        // PointLight does not go through the Furnisher, so it needs full room coordinates where
        // the panel needs only an offset.
        PointLight("Lamp", {x, height - 0.6f, z}, color, intensity, 11.0f);
    }
}

// ---- the places -------------------------------------------------------------------------

// A ward off a hospital corridor: beds and screens along the left wall, the nurses' station
// and medicine cabinets on the right, stretchers and carts left in the aisle, store
// cabinets in the far corners, doors at the back and a window on the right.
void FurnishHospital(Furnisher& f) {
    const Color green{0.45f, 0.62f, 0.55f};
    const Color cabinet{0.85f, 0.87f, 0.88f};
    WallBand(f, 0.0f, 1.0f, green);
    f.At({0.0f, 0.0f, -12.0f}, 0.0f);
    f.Trim("FloorLine", {0.0f, 0.0f, 0.0f}, {0.12f, 0.01f, 27.0f}, Color(0.25f, 0.42f, 0.38f));
    // Cabinets stand 0.28 off the face behind them, 10.42 at the sides and -25.42 at the back, and
    // are turned 90, -90 or 0 to suit the left, right or back wall.
    fu::Cabinet(f, -10.42f, -0.9f, 90.0f, cabinet);
    fu::Bed(f, -9.6f, -3.0f, 90.0f, Color(0.55f, 0.7f, 0.85f));
    // Each screen stands midway between two beds: -4.75 lies between -3 and -6.5.
    fu::WardScreen(f, -9.6f, -4.75f, 0.0f);
    fu::Bed(f, -9.6f, -6.5f, 90.0f, Color(0.6f, 0.78f, 0.62f));
    fu::WardScreen(f, -9.6f, -8.25f, 0.0f);
    fu::Bed(f, -9.6f, -10.0f, 90.0f, Color(0.55f, 0.7f, 0.85f));
    // The stands belong to the first and third beds, each 1 nearer the front than its bed.
    fu::DripStand(f, -10.35f, -2.0f);
    fu::DripStand(f, -10.35f, -9.0f);
    fu::Cabinet(f, 10.42f, -0.9f, -90.0f, cabinet);
    fu::Cabinet(f, 10.42f, -2.0f, -90.0f, cabinet);
    fu::Wheelchair(f, 6.0f, -10.8f, 30.0f);
    fu::Desk(f, 7.6f, -5.2f, 90.0f, Color(0.75f, 0.68f, 0.55f));
    fu::Cabinet(f, 10.42f, -7.8f, -90.0f, Color(0.7f, 0.8f, 0.85f));
    fu::Cart(f, 0.8f, -8.5f, 10.0f);
    fu::Gurney(f, -3.0f, -13.0f, 25.0f);
    fu::Gurney(f, 3.8f, -17.0f, -35.0f);
    fu::Cart(f, -6.0f, -18.5f, -20.0f);
    fu::Bed(f, 0.8f, -20.5f, 75.0f, Color(0.8f, 0.8f, 0.75f));
    // Cabinets in a row are 1.1 apart, here and in the other places.
    for (const float z : {-21.2f, -22.3f, -23.4f}) {
        fu::Cabinet(f, -10.42f, z, 90.0f, cabinet);
    }
    fu::WardScreen(f, -7.2f, -21.0f, 10.0f);
    for (const float x : {-8.2f, 8.2f}) {
        fu::Cabinet(f, x, -25.42f, 0.0f, cabinet);
    }
    for (const float z : {-22.8f, -23.9f}) {
        fu::Cabinet(f, 10.42f, z, -90.0f, cabinet);
    }
    const Color frame{0.35f, 0.4f, 0.42f};
    BackDoor(f, -2.5f, frame, Color(0.6f, 0.72f, 0.75f));
    BackDoor(f, 3.5f, frame, Color(0.6f, 0.72f, 0.75f));
    // Midway between the doors at -2.5 and 3.5; the sign starts at 2.7, clear of their 2.5 high
    // frames.
    f.At({0.5f, 0.0f, kBackFaceZ}, 0.0f);
    f.Glow("ExitSign", {0.0f, 2.7f, 0.06f}, {0.9f, 0.3f, 0.05f}, Color(0.2f, 0.9f, 0.4f));
    // The window the climbers come in by, and the vent the creepers crawl from.
    f.At({kSideFaceX, 0.0f, -19.0f}, 0.0f);
    // On the right wall the room lies towards negative x, so pieces there have negative offsets,
    // while the vent on the left wall has a positive one.
    f.Glow("Window", {-0.02f, 1.2f, 0.0f}, {0.04f, 1.5f, 2.8f}, Color(0.12f, 0.18f, 0.3f));
    f.Trim("WindowSill", {-0.08f, 1.1f, 0.0f}, {0.16f, 0.1f, 3.0f}, frame);
    f.At({-kSideFaceX, 0.0f, -16.0f}, 0.0f);
    f.Trim("Vent", {0.03f, 0.1f, 0.0f}, {0.06f, 0.8f, 1.6f}, Color(0.15f, 0.17f, 0.17f));
}

// A highway bridge at night: wrecks along the parapets, concrete barriers across the lanes,
// the towers' hangers against the sky and a jam of containers closing the far end.
void FurnishBridge(Furnisher& f) {
    f.At({0.0f, 0.0f, 0.0f}, 0.0f);
    // Seven dashes from z -1 to -22; each is 1.6 long in a step of 3.5, leaving gaps of 1.9.
    for (int i = 0; i < 7; ++i) {
        f.Trim("LaneDash", {0.0f, 0.0f, -1.0f - 3.5f * static_cast<float>(i)}, {0.18f, 0.01f, 1.6f},
               Color(0.85f, 0.85f, 0.8f));
    }
    for (const float x : {-9.9f, 9.9f}) {
        f.Trim("Kerb", {x, 0.0f, -11.5f}, {1.6f, 0.12f, 29.0f}, Color(0.38f, 0.38f, 0.38f));
        // The sign of x decides which way is outward, putting the railing at -10.7 or 10.7. Its
        // base of 1.2 repeats the bridge's side wall height in ShellOf, so it rests on the parapet
        // only while both numbers match.
        f.Trim("Railing", {x > 0.0f ? x + 0.8f : x - 0.8f, 1.2f, -11.5f}, {0.08f, 0.5f, 29.0f},
               Color(0.55f, 0.15f, 0.12f));
        // The hangers stand at 12.1 to either side, outside the parapets, from z 1 to -27.
        for (int i = 0; i < 8; ++i) {
            f.Trim("Hanger", {x > 0.0f ? x + 2.2f : x - 2.2f, 0.0f, 1.0f - 4.0f * static_cast<float>(i)},
                   {0.12f, 14.0f, 0.12f}, Color(0.5f, 0.2f, 0.18f));
        }
    }
    for (const float x : {-14.0f, 14.0f}) {
        f.Trim("Tower", {x, 0.0f, -16.0f}, {1.6f, 18.0f, 1.6f}, Color(0.45f, 0.18f, 0.16f));
    }
    fu::Car(f, -8.8f, -5.0f, 10.0f, Color(0.55f, 0.15f, 0.12f));
    fu::Car(f, 8.8f, -6.0f, -8.0f, Color(0.2f, 0.35f, 0.55f));
    fu::Barrier(f, -2.5f, -8.5f, 15.0f);
    fu::Barrier(f, 1.5f, -11.5f, -10.0f);
    fu::Barrier(f, 1.5f, -18.0f, 5.0f);
    fu::Barrier(f, 8.0f, -13.5f, 80.0f);
    fu::Car(f, -8.5f, -23.9f, 90.0f, Color(0.6f, 0.6f, 0.58f));
    const Color containers[] = {{0.6f, 0.25f, 0.15f}, {0.2f, 0.4f, 0.5f}, {0.55f, 0.5f, 0.2f}};
    for (int i = 0; i < 3; ++i) {
        // Centres 7.3 apart and widths of 7 leave gaps of 0.3 in the lower row.
        f.At({-7.3f + 7.3f * static_cast<float>(i), 0.0f, kBackFaceZ}, 0.0f);
        f.Trim("Container", {0.0f, 0.0f, 0.04f}, {7.0f, 2.6f, 0.08f}, containers[i]);
        // The upper row starts on top of the lower one at 2.6 and ends at 5, the height of the
        // back wall. Shifting the colour index by one keeps a container from resting on one of its
        // own colour.
        f.Trim("Container", {0.3f, 2.6f, 0.04f}, {6.4f, 2.4f, 0.08f}, containers[(i + 1) % 3]);
    }
    for (const float z : {-3.0f, -24.5f}) {
        for (const float x : {-10.2f, 10.2f}) {
            fu::LampPost(f, x, z, 5.5f);
        }
    }
    // The lights are placed apart from the posts, 0.7 further in over the road, so moving a post
    // means moving its light here as well.
    for (const float z : {-3.0f, -24.5f}) {
        PointLight("Lamp", {-9.5f, 5.0f, z}, Color(1.0f, 0.85f, 0.6f), 1.4f, 13.0f);
        PointLight("Lamp", {9.5f, 5.0f, z}, Color(1.0f, 0.85f, 0.6f), 1.4f, 13.0f);
    }
}

// A cell block and canteen: cells behind bars on the left, the guards' booth on the right,
// mess tables in the hall, lockers at the back and the yard gate between the back doors.
void FurnishPrison(Furnisher& f) {
    const Color steel{0.32f, 0.33f, 0.35f};
    WallBand(f, 0.0f, 1.2f, Color(0.3f, 0.3f, 0.32f));
    // Each partition is 1.5 wide around -9.95, reaching from the side wall's face at -10.7 to
    // -9.2, where the bars begin.
    for (const float z : {-1.0f, -5.0f, -9.0f}) {
        f.At({-9.95f, 0.0f, z}, 0.0f);
        f.Cover("CellWall", {0.0f, 0.0f, 0.0f}, {1.5f, 3.0f, 0.2f}, Color(0.42f, 0.28f, 0.24f), EffectType::Wall);
    }
    // The rails are 8 long around z -5 and so join the outer partitions at -1 and -9.
    f.At({-9.15f, 0.0f, -5.0f}, 0.0f);
    f.Cover("CellRail", {0.0f, 0.0f, 0.0f}, {0.1f, 0.5f, 8.0f}, steel, EffectType::Iron);
    f.Trim("CellRail", {0.0f, 2.4f, 0.0f}, {0.1f, 0.12f, 8.0f}, steel);
    // Offsets run from -3.9 to 3.87, which puts the bars between z -8.9 and -1.13, just inside the
    // outer partitions.
    for (int i = 0; i < 22; ++i) {
        f.Trim("Bar", {0.0f, 0.0f, -3.9f + 0.37f * static_cast<float>(i)}, {0.06f, 2.5f, 0.06f}, steel);
    }
    // One bunk in the middle of each cell, between the partitions at -1, -5 and -9.
    for (const float z : {-3.0f, -7.0f}) {
        f.At({-10.2f, 0.0f, z}, 0.0f);
        f.Trim("Bunk", {0.0f, 0.0f, 0.0f}, {0.9f, 0.45f, 1.9f}, Color(0.4f, 0.38f, 0.3f));
    }
    f.At({9.7f, 0.0f, -3.6f}, 0.0f);
    f.Cover("GuardBooth", {0.0f, 0.0f, 0.0f}, {1.9f, 2.4f, 2.0f}, Color(0.35f, 0.4f, 0.38f), EffectType::Iron);
    // The booth's side ends at -0.95, so a window centred at -0.96 shows 0.03 in front of it.
    f.Glow("BoothWindow", {-0.96f, 1.2f, 0.0f}, {0.04f, 0.8f, 1.6f}, Color(0.9f, 0.75f, 0.4f));
    fu::MessTable(f, -3.0f, -12.5f, 0.0f);
    fu::MessTable(f, 3.8f, -16.0f, 0.0f);
    fu::MessTable(f, -1.2f, -19.0f, 0.0f);
    fu::Crates(f, 6.5f, -9.0f, 15.0f);
    for (const float z : {-21.2f, -22.3f, -23.4f}) {
        fu::Cabinet(f, -10.42f, z, 90.0f, Color(0.4f, 0.45f, 0.4f));
    }
    for (const float z : {-22.6f, -23.7f}) {
        fu::Cabinet(f, 10.42f, z, -90.0f, Color(0.4f, 0.45f, 0.4f));
    }
    BackDoor(f, -2.5f, steel, Color(0.25f, 0.26f, 0.28f));
    BackDoor(f, 4.0f, steel, Color(0.25f, 0.26f, 0.28f));
    // Midway between the two back doors, at -2.5 and 4.
    f.At({0.75f, 0.0f, kBackFaceZ}, 0.0f);
    f.Glow("AlarmLight", {0.0f, 3.0f, 0.08f}, {0.4f, 0.25f, 0.1f}, Color(1.0f, 0.25f, 0.1f));
    f.At({-kSideFaceX, 0.0f, -15.0f}, 0.0f);
    // Its top at 3.9 stays just under the prison's ceiling of 4.
    f.Trim("Hatch", {0.03f, 3.2f, 0.0f}, {0.06f, 0.7f, 1.8f}, Color(0.12f, 0.12f, 0.12f));
    f.At({kSideFaceX, 0.0f, -19.0f}, 0.0f);
    f.Trim("Drain", {-0.03f, 0.05f, 0.0f}, {0.06f, 0.7f, 1.8f}, Color(0.1f, 0.1f, 0.1f));
}

// A metro platform: a train standing at the left, ticket machines and a kiosk on the right,
// benches on the platform, tiled columns and the tunnel's mouth at the back.
void FurnishSubway(Furnisher& f) {
    const Color tile{0.78f, 0.76f, 0.66f};
    // Unlike in the hospital and prison, this band starts at 1.8 and forms a stripe up on the
    // wall.
    WallBand(f, 1.8f, 0.35f, Color(0.2f, 0.4f, 0.65f));
    f.At({-7.9f, 0.0f, -11.5f}, 0.0f);
    f.Trim("PlatformEdge", {0.0f, 0.0f, 0.0f}, {0.4f, 0.01f, 29.0f}, Color(0.9f, 0.75f, 0.1f));
    f.At({-9.6f, 0.0f, -5.75f}, 0.0f);
    f.Cover("Train", {0.0f, 0.0f, 0.0f}, {2.0f, 3.2f, 10.5f}, Color(0.7f, 0.72f, 0.75f), EffectType::Iron);
    // Slightly larger than the train's body, the stripe stands out 0.02 on either side; at equal
    // size its surface would coincide with the train's.
    f.Trim("TrainStripe", {0.0f, 0.9f, 0.0f}, {2.04f, 0.25f, 10.52f}, Color(0.8f, 0.2f, 0.15f));
    for (int i = 0; i < 4; ++i) {
        // Windows go only on the side facing the platform, evenly spaced around the train's middle
        // from -3.9 to 3.9.
        f.Glow("TrainWindow", {1.02f, 1.5f, -3.9f + 2.6f * static_cast<float>(i)}, {0.03f, 0.9f, 1.6f},
               Color(0.95f, 0.9f, 0.7f));
    }
    for (const float z : {-2.0f, -3.1f}) {
        fu::Cabinet(f, 10.42f, z, -90.0f, Color(0.25f, 0.45f, 0.7f));
    }
    f.At({9.9f, 0.0f, -7.5f}, 0.0f);
    f.Cover("Kiosk", {0.0f, 0.0f, 0.0f}, {1.4f, 2.2f, 2.4f}, Color(0.6f, 0.3f, 0.2f), EffectType::Wall);
    fu::Bench(f, -3.5f, -13.5f, 0.0f, Color(0.3f, 0.5f, 0.6f));
    fu::Bench(f, 2.5f, -9.0f, 0.0f, Color(0.3f, 0.5f, 0.6f));
    fu::Bench(f, 1.5f, -19.5f, 0.0f, Color(0.3f, 0.5f, 0.6f));
    fu::Barrier(f, -5.8f, -16.0f, 60.0f);
    for (const float x : {-7.0f, 7.0f}) {
        // The column height repeats the station's ceiling of 4.5 from ShellOf; if that changes,
        // the columns must follow.
        fu::Column(f, x, -23.5f, 0.6f, 4.5f, tile);
    }
    fu::Column(f, -6.8f, -6.0f, 0.6f, 4.5f, tile);
    fu::Column(f, 7.0f, -6.0f, 0.6f, 4.5f, tile);
    f.At({0.0f, 0.0f, kBackFaceZ}, 0.0f);
    f.Trim("TunnelMouth", {0.0f, 0.0f, 0.03f}, {13.0f, 3.4f, 0.06f}, Color(0.08f, 0.08f, 0.08f));
    f.Glow("StationSign", {0.0f, 3.6f, 0.06f}, {3.0f, 0.5f, 0.05f}, Color(0.2f, 0.45f, 0.85f));
    f.At({kSideFaceX, 0.0f, -17.0f}, 0.0f);
    f.Trim("Grate", {-0.03f, 0.0f, 0.0f}, {0.06f, 0.7f, 1.8f}, Color(0.1f, 0.1f, 0.1f));
}

// A street corner at dusk: shop fronts with lit windows for walls and towers behind them,
// parked cars, a dumpster, crates and a crossing.
void FurnishCityCorner(Furnisher& f) {
    f.At({0.0f, 0.0f, 0.0f}, 0.0f);
    for (const float x : {-9.95f, 9.95f}) {
        f.Trim("Pavement", {x, 0.0f, -11.5f}, {1.5f, 0.12f, 29.0f}, Color(0.4f, 0.4f, 0.42f));
        // Moves the windows 0.02 into the room on either side, so that they lie on the wall's
        // face.
        const float face = x > 0.0f ? kSideFaceX - 0.02f : -kSideFaceX + 0.02f;
        for (int i = 0; i < 6; ++i) {
            const float z = 1.0f - 5.0f * static_cast<float>(i);
            // Even windows are lit and odd ones dark.
            f.Glow("ShopWindow", {face, 2.8f, z - 1.5f}, {0.04f, 1.2f, 1.8f},
                   (i % 2 == 0) ? Color(0.95f, 0.8f, 0.45f) : Color(0.3f, 0.35f, 0.45f));
        }
    }
    for (int i = 0; i < 6; ++i) {
        f.Trim("Crossing", {-5.0f + 2.0f * static_cast<float>(i), 0.0f, -6.0f}, {1.0f, 0.01f, 2.5f},
               Color(0.85f, 0.85f, 0.82f));
    }
    const float heights[] = {12.0f, 9.0f, 15.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        f.Trim("Tower", {-9.0f + 6.0f * static_cast<float>(i), 0.0f, -30.0f}, {5.5f, heights[i], 4.0f},
               Color(0.2f, 0.2f, 0.25f));
        // The towers' fronts are at z -28, so the windows sit just before them. At 3 below the
        // roof even the lowest tower, 9 high, has them at 6, above the 5 high back wall.
        f.Glow("TowerWindows", {-9.0f + 6.0f * static_cast<float>(i), heights[i] - 3.0f, -27.95f},
               {2.0f, 1.0f, 0.05f}, Color(0.95f, 0.8f, 0.45f));
    }
    fu::Car(f, -8.8f, -4.5f, 0.0f, Color(0.7f, 0.6f, 0.15f));
    fu::Dumpster(f, 9.9f, -4.0f, 90.0f);
    fu::Crates(f, -2.8f, -9.0f, 20.0f);
    fu::Barrier(f, 2.5f, -10.5f, -15.0f);
    f.At({0.5f, 0.0f, -15.5f}, 0.0f);
    f.Cover("FireBarrel", {0.0f, 0.0f, 0.0f}, {0.7f, 0.9f, 0.7f}, Color(0.4f, 0.2f, 0.15f), EffectType::Iron);
    // Shares the barrel's position and starts at its top, 0.9. FireLight below has its own
    // coordinates and must be moved along with the barrel.
    f.Glow("Fire", {0.0f, 0.9f, 0.0f}, {0.5f, 0.25f, 0.5f}, Color(1.0f, 0.55f, 0.15f));
    fu::Car(f, -8.5f, -23.9f, 90.0f, Color(0.25f, 0.3f, 0.5f));
    fu::Barrier(f, 7.0f, -19.5f, 70.0f);
    fu::LampPost(f, -10.2f, -12.0f, 5.0f);
    fu::LampPost(f, 10.2f, -24.0f, 5.0f);
    PointLight("Lamp", {-9.6f, 4.6f, -12.0f}, Color(1.0f, 0.8f, 0.5f), 1.4f, 13.0f);
    PointLight("Lamp", {9.6f, 4.6f, -24.0f}, Color(1.0f, 0.8f, 0.5f), 1.4f, 13.0f);
    PointLight("FireLight", {0.5f, 1.6f, -15.5f}, Color(1.0f, 0.5f, 0.2f), 1.6f, 7.0f);
    // This light has no lamp post; it brightens the front of the street.
    PointLight("Lamp", {0.0f, 4.0f, -3.0f}, Color(0.8f, 0.7f, 0.6f), 0.8f, 10.0f);
}

}  // namespace

// Builds no geometry, and neither this nor BuildPlaceRoom relies on the other having run.
void BuildPlaceLight(SceneID place) {
    const Shell shell = ShellOf(place);
    SunAndFog(shell.sun, shell.sunIntensity, shell.fog, shell.fogStart, shell.fogEnd);
}

// Each call creates a new wall group and a new set of pieces; nothing here removes those of an
// earlier call.
void BuildPlaceRoom(SceneID place) {
    const Shell shell = ShellOf(place);
    GameObject* walls = GameObject::Create("FastColliderWallGroup");
    walls->AddComponent<FastColliderWallGroup>();
    Furnisher f(walls);
    BuildShell(f, shell);
    switch (place) {
        case SceneID::Bridge:
            // The bridge and the city corner get no ceiling lamps: their ceiling height of 0 would
            // put the panels at -0.06 and the lights at -0.6, below the floor.
            FurnishBridge(f);
            break;
        case SceneID::Prison:
            FurnishPrison(f);
            CeilingLamps(f, shell.ceiling, Color(1.0f, 0.8f, 0.55f), 1.1f);
            break;
        case SceneID::Subway_Station:
            FurnishSubway(f);
            CeilingLamps(f, shell.ceiling, Color(1.0f, 0.95f, 0.8f), 1.1f);
            break;
        case SceneID::City_Corner:
            FurnishCityCorner(f);
            break;
        case SceneID::Hospital:
        default:
            FurnishHospital(f);
            CeilingLamps(f, shell.ceiling, Color(0.9f, 1.0f, 0.95f), 1.1f);
            break;
    }
}

}  // namespace holdout::content
