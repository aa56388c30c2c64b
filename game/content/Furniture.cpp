/*
 * Builds battle furniture from coloured boxes and gives the solid ones hit volumes. A piece
 * function calls At once to set the frame, then adds boxes through Cover, Trim and Glow, which all
 * draw through Place. Cover also makes its box shootable and passes a capsule line to WallVolume,
 * which stacks collider nodes under the shared wall group. The frame is state held by the
 * Furnisher, so it applies to every later box until the next At.
 */
#include "game/content/Furniture.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Props.h"
#include "game/content/effects/ShootableSurfaces.h"
#include "game/core/framework/FastCollider.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// A screen's panel is thinner than a shot is wide; thinner volumes only multiply the nodes.
constexpr float kThinnestVolume = 0.15f;
}  // namespace

void Furnisher::At(const Vector3& pieceOrigin, float yawDegrees) {
    origin = pieceOrigin;
    yaw = yawDegrees;
}

// Offsets name the middle of a box's underside, so half the height is added to reach its centre.
// Yaw turns both the offset and the box, which keeps a piece's parts aligned at any angle.
GameObject* Furnisher::Place(const std::string& name, const Vector3& offset, const Vector3& size, const Color& color) {
    const Vector3 centre = origin + engine::Quaternion::Euler(0.0f, yaw, 0.0f) *
                                        Vector3(offset.x, offset.y + size.y * 0.5f, offset.z);
    return Prop(name, engine::PrimitiveType::Box, centre, size, color, yaw);
}

// The drawn box follows origin.y but the hit volume takes its heights from offset.y alone. The two
// agree because the pieces here put their origin at y = 0.
GameObject* Furnisher::Cover(const std::string& name, const Vector3& offset, const Vector3& size, const Color& color,
                             EffectType material) {
    GameObject* piece = Place(name, offset, size, color);
    MakeShootable(piece, material, KvLayer::DynamicObject);
    // The volume runs along the box's longer side, as thick as its shorter one.
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    const bool alongX = size.x >= size.z;
    // The floor limits the node count: a ward screen panel, 0.05 thick and 1.5 high, gets 7 nodes
    // at radius 0.15, where its true half thickness of 0.025 would give 40.
    const float radius = std::max(kThinnestVolume, 0.5f * std::min(size.x, size.z));
    // The rounded ends add one radius each, so the axis stops short by that much. A gurney, 0.7 by
    // 1.9, has radius 0.35 and reach 0.6, ending at 0.95, half its length. A square box has reach
    // 0 and its capsules become spheres.
    const float reach = std::max(0.0f, 0.5f * std::max(size.x, size.z) - radius);
    const Vector3 axis = turn * (alongX ? Vector3(reach, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, reach));
    Vector3 centre = origin + turn * Vector3(offset.x, 0.0f, offset.z);
    centre.y = offset.y;
    WallVolume(name, centre - axis, centre + axis, radius, offset.y + size.y);
    return piece;
}

GameObject* Furnisher::Trim(const std::string& name, const Vector3& offset, const Vector3& size, const Color& color) {
    return Place(name, offset, size, color);
}

// Needs the box from Place to carry a MeshRenderer, whose material is replaced by a new unlit one
// on each call.
GameObject* Furnisher::Glow(const std::string& name, const Vector3& offset, const Vector3& size, const Color& color) {
    GameObject* piece = Place(name, offset, size, color);
    auto material = engine::Material::Create("Unlit");
    material->SetColor(Color::white());
    piece->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return piece;
}

// Only from.y sets the bottom; to.y is not read. The height is the level of the top, not a
// distance above the bottom. The radius must be above zero, or the loop would never advance.
void Furnisher::WallVolume(const std::string& name, const Vector3& from, const Vector3& to, float radius,
                           float height) {
    GameObject* wall = GameObject::Create(name);
    wall->transform().SetParent(&walls->transform(), false);
    auto* collider = wall->AddComponent<FastCollider>();
    // A volume starts at its box's bottom: a shelf's volume does not reach the floor.
    const float bottom = from.y;
    // Steps of 1.5 radii, less than a diameter, make neighbours overlap. The half radius in the
    // limit ensures the last capsule reaches the top: the headboard, 1.0 high with radius 0.15,
    // gets nodes at 0.15, 0.375, 0.6, 0.825 and 1.05. A volume no taller than half its radius gets
    // none.
    for (float y = bottom + radius; y < height + radius * 0.5f; y += 1.5f * radius) {
        FastColliderNode node;
        node.Init("Node " + std::to_string(collider->colliderNodes.size()), &wall->transform());
        node.firstPt = {from.x, y, from.z};
        node.lastPt = {to.x, y, to.z};
        node.radius = radius;
        collider->colliderNodes.push_back(node);
    }
}

namespace furniture {

namespace {
const Color kSteel{0.62f, 0.64f, 0.66f};
const Color kDarkSteel{0.3f, 0.31f, 0.33f};
const Color kLinen{0.92f, 0.93f, 0.9f};
const Color kRubber{0.12f, 0.12f, 0.13f};
const Color kWood{0.52f, 0.36f, 0.22f};
const Color kConcrete{0.6f, 0.6f, 0.57f};

// Darker, but as opaque.
Color Shade(const Color& color, float by) { return {color.r * by, color.g * by, color.b * by, color.a}; }
}  // namespace

void Bed(Furnisher& f, float x, float z, float yaw, const Color& blanket) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Bed", {0.0f, 0.0f, 0.0f}, {0.95f, 0.5f, 2.0f}, kSteel, EffectType::Iron);
    f.Cover("Headboard", {0.0f, 0.0f, -1.0f}, {1.0f, 1.0f, 0.08f}, kSteel, EffectType::Iron);
    f.Trim("Mattress", {0.0f, 0.5f, 0.05f}, {0.9f, 0.14f, 1.85f}, kLinen);
    // Starts inside the mattress, which ends at 0.64, and is slightly wider, so it shows on top
    // and at the sides.
    f.Trim("Blanket", {0.0f, 0.56f, 0.35f}, {0.94f, 0.12f, 1.2f}, blanket);
    f.Trim("Pillow", {0.0f, 0.62f, -0.72f}, {0.6f, 0.12f, 0.32f}, Color(1.0f, 1.0f, 1.0f));
}

void Gurney(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    // Raised to 0.35, so the hit volume leaves the space between the legs open.
    f.Cover("Gurney", {0.0f, 0.35f, 0.0f}, {0.7f, 0.45f, 1.9f}, kSteel, EffectType::Iron);
    f.Trim("GurneySheet", {0.0f, 0.8f, 0.0f}, {0.66f, 0.06f, 1.8f}, Color(0.75f, 0.85f, 0.9f));
    for (const float end : {-0.8f, 0.8f}) {
        f.Trim("GurneyLegs", {0.0f, 0.0f, end}, {0.6f, 0.35f, 0.08f}, kDarkSteel);
    }
}

void Cabinet(Furnisher& f, float x, float z, float yaw, const Color& color) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Cabinet", {0.0f, 0.0f, 0.0f}, {1.0f, 1.95f, 0.55f}, color, EffectType::Iron);
    // The cabinet's front is at z = 0.275; the seam and handles reach just past it to stay
    // visible.
    f.Trim("CabinetSeam", {0.0f, 0.08f, 0.28f}, {0.03f, 1.8f, 0.02f}, kDarkSteel);
    f.Trim("CabinetHandles", {0.0f, 1.0f, 0.29f}, {0.2f, 0.05f, 0.03f}, kDarkSteel);
}

void WardScreen(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    for (const float along : {-0.62f, 0.0f, 0.62f}) {
        f.Cover("WardScreen", {along, 0.25f, 0.0f}, {0.58f, 1.5f, 0.05f}, Color(0.55f, 0.75f, 0.8f), EffectType::Wall);
        // Each post stands at its panel's left edge and fills the 0.04 gap to the panel before it.
        f.Trim("WardScreenFrame", {along - 0.31f, 0.0f, 0.0f}, {0.05f, 1.8f, 0.08f}, kSteel);
    }
}

void Desk(Furnisher& f, float x, float z, float yaw, const Color& top) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Desk", {0.0f, 0.0f, 0.0f}, {1.6f, 0.78f, 0.7f}, top, EffectType::Wall);
    f.Trim("Monitor", {0.1f, 0.78f, -0.15f}, {0.5f, 0.34f, 0.05f}, kRubber);
    f.Trim("Papers", {-0.45f, 0.78f, 0.05f}, {0.3f, 0.03f, 0.22f}, kLinen);
    f.Trim("Chair", {0.0f, 0.0f, 0.7f}, {0.48f, 0.48f, 0.48f}, kDarkSteel);
}

void DripStand(Furnisher& f, float x, float z) {
    f.At({x, 0.0f, z}, 0.0f);
    f.Trim("DripFoot", {0.0f, 0.0f, 0.0f}, {0.45f, 0.05f, 0.45f}, kDarkSteel);
    f.Trim("DripPole", {0.0f, 0.0f, 0.0f}, {0.04f, 1.9f, 0.04f}, kSteel);
    f.Trim("DripBag", {0.1f, 1.55f, 0.0f}, {0.14f, 0.24f, 0.05f}, Color(0.75f, 0.9f, 0.85f));
}

void Wheelchair(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Wheelchair", {0.0f, 0.0f, 0.0f}, {0.6f, 0.5f, 0.6f}, Color(0.2f, 0.3f, 0.45f), EffectType::Iron);
    f.Trim("WheelchairBack", {0.0f, 0.5f, -0.28f}, {0.56f, 0.45f, 0.05f}, Color(0.2f, 0.3f, 0.45f));
    for (const float side : {-0.33f, 0.33f}) {
        f.Trim("WheelchairWheel", {side, 0.0f, -0.05f}, {0.04f, 0.6f, 0.6f}, kRubber);
    }
}

void Cart(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Cart", {0.0f, 0.1f, 0.0f}, {0.8f, 0.75f, 0.5f}, Color(0.35f, 0.55f, 0.75f), EffectType::Iron);
    f.Trim("CartBoxes", {-0.15f, 0.85f, 0.0f}, {0.35f, 0.15f, 0.3f}, kLinen);
    f.Trim("CartWheels", {0.0f, 0.0f, 0.0f}, {0.7f, 0.1f, 0.4f}, kRubber);
}

void Car(Furnisher& f, float x, float z, float yaw, const Color& body) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Car", {0.0f, 0.25f, 0.0f}, {1.8f, 0.7f, 4.2f}, body, EffectType::Iron);
    f.Cover("CarCabin", {0.0f, 0.95f, -0.2f}, {1.6f, 0.6f, 2.1f}, Shade(body, 0.85f), EffectType::Iron);
    // The cabin's front face is at -0.2 + 1.05 = 0.85, so the glass lies directly on it and the
    // car faces local +z.
    f.Trim("Windscreen", {0.0f, 1.0f, 0.86f}, {1.5f, 0.5f, 0.02f}, Color(0.15f, 0.2f, 0.25f));
    for (const float side : {-0.8f, 0.8f}) {
        for (const float end : {-1.3f, 1.3f}) {
            f.Trim("Wheel", {side, 0.0f, end}, {0.3f, 0.55f, 0.55f}, kRubber);
        }
    }
}

void Barrier(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Barrier", {0.0f, 0.0f, 0.0f}, {2.0f, 0.8f, 0.5f}, kConcrete, EffectType::Wall);
    // Slightly larger than the barrier across and along, so its faces don't coincide with the
    // concrete and flicker.
    f.Trim("BarrierStripe", {0.0f, 0.55f, 0.0f}, {2.02f, 0.12f, 0.52f}, Color(0.85f, 0.5f, 0.1f));
}

void Bench(Furnisher& f, float x, float z, float yaw, const Color& seat) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Bench", {0.0f, 0.0f, 0.0f}, {1.8f, 0.45f, 0.45f}, seat, EffectType::Wall);
    // As trim, the back stops no shot; only the seat does.
    f.Trim("BenchBack", {0.0f, 0.45f, -0.2f}, {1.8f, 0.4f, 0.06f}, Shade(seat, 0.8f));
}

void MessTable(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("MessTable", {0.0f, 0.0f, 0.0f}, {2.4f, 0.75f, 0.8f}, kSteel, EffectType::Iron);
    for (const float side : {-0.7f, 0.7f}) {
        f.Cover("MessBench", {0.0f, 0.0f, side}, {2.4f, 0.42f, 0.32f}, kDarkSteel, EffectType::Iron);
    }
    f.Trim("Tray", {0.4f, 0.75f, 0.1f}, {0.4f, 0.03f, 0.3f}, Color(0.7f, 0.55f, 0.3f));
}

void LampPost(Furnisher& f, float x, float z, float height) {
    f.At({x, 0.0f, z}, 0.0f);
    f.Trim("LampPost", {0.0f, 0.0f, 0.0f}, {0.14f, height, 0.14f}, kDarkSteel);
    f.Glow("LampHead", {0.0f, height, 0.0f}, {0.5f, 0.14f, 0.3f}, Color(1.0f, 0.9f, 0.65f));
}

void Column(Furnisher& f, float x, float z, float width, float height, const Color& color) {
    f.At({x, 0.0f, z}, 0.0f);
    // The square footprint makes the volume a stack of spheres, which touch the middle of each
    // side but leave the corners outside.
    f.Cover("Column", {0.0f, 0.0f, 0.0f}, {width, height, width}, color, EffectType::Wall);
    f.Trim("ColumnFoot", {0.0f, 0.0f, 0.0f}, {width + 0.1f, 0.3f, width + 0.1f}, Shade(color, 0.7f));
}

void Crates(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Crate", {0.0f, 0.0f, 0.0f}, {1.0f, 0.9f, 1.0f}, kWood, EffectType::Wall);
    f.Cover("Crate", {1.05f, 0.0f, 0.1f}, {0.9f, 0.9f, 0.9f}, Shade(kWood, 0.85f), EffectType::Wall);
}

void Dumpster(Furnisher& f, float x, float z, float yaw) {
    f.At({x, 0.0f, z}, yaw);
    f.Cover("Dumpster", {0.0f, 0.1f, 0.0f}, {1.9f, 1.1f, 1.1f}, Color(0.2f, 0.42f, 0.3f), EffectType::Iron);
    // Rests on the body's top, 0.1 + 1.1; a change to either number must move the lid too.
    f.Trim("DumpsterLid", {0.0f, 1.2f, -0.05f}, {1.95f, 0.08f, 1.15f}, Color(0.15f, 0.3f, 0.22f));
    f.Trim("DumpsterWheels", {0.0f, 0.0f, 0.0f}, {1.7f, 0.1f, 0.9f}, kRubber);
}

}  // namespace furniture

}  // namespace holdout::content
