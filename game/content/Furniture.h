#pragma once
// A battle place's furniture, built of boxes. Cover is shootable, stands on `DynamicObject`,
// cuts the navigation mesh and joins the wall group; trim is only drawn, so it neither
// stops a shot nor turns a walker.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/effects/EffectType.h"

namespace holdout::content {

class Furnisher {
public:
    // The wall group the cover's hit volumes go under.
    explicit Furnisher(engine::GameObject* wallGroup) : walls(wallGroup) {}

    // The frame of the next piece: its origin on the floor, turned by yaw degrees about the
    // vertical. Offsets below are in that frame, their y the bottom of the box.
    void At(const engine::Vector3& origin, float yawDegrees);

    engine::GameObject* Cover(const std::string& name, const engine::Vector3& offset, const engine::Vector3& size,
                              const engine::Color& color, EffectType material);
    engine::GameObject* Trim(const std::string& name, const engine::Vector3& offset, const engine::Vector3& size,
                             const engine::Color& color);
    // Drawn without light: lamps, signs, windows at night.
    engine::GameObject* Glow(const std::string& name, const engine::Vector3& offset, const engine::Vector3& size,
                             const engine::Color& color);

    // A wall of the wall group: capsules from one end to the other, overlapping from the floor
    // to its height so that no shot passes between two.
    void WallVolume(const std::string& name, const engine::Vector3& from, const engine::Vector3& to, float radius,
                    float height);

private:
    engine::GameObject* Place(const std::string& name, const engine::Vector3& offset, const engine::Vector3& size,
                              const engine::Color& color);

    engine::GameObject* walls;
    engine::Vector3 origin;
    float yaw = 0.0f;
};

// The pieces the places share; each stands at (x, z) facing yaw.
namespace furniture {

// A hospital bed: the frame and headboard are cover, the bedding trim; its head at local -z.
void Bed(Furnisher& f, float x, float z, float yaw, const engine::Color& blanket);
// A wheeled stretcher, waist high.
void Gurney(Furnisher& f, float x, float z, float yaw);
// A tall cabinet against a wall, its doors at local +z.
void Cabinet(Furnisher& f, float x, float z, float yaw, const engine::Color& color);
// A folding screen of three panels across local x.
void WardScreen(Furnisher& f, float x, float z, float yaw);
// A desk with a monitor; its chair at local +z.
void Desk(Furnisher& f, float x, float z, float yaw, const engine::Color& top);
// A drip stand with its bag.
void DripStand(Furnisher& f, float x, float z);
// A wheelchair facing local +z.
void Wheelchair(Furnisher& f, float x, float z, float yaw);
// A small cart of supplies.
void Cart(Furnisher& f, float x, float z, float yaw);
// A parked or wrecked car, along local z.
void Car(Furnisher& f, float x, float z, float yaw, const engine::Color& body);
// A low concrete road barrier along local x.
void Barrier(Furnisher& f, float x, float z, float yaw);
// A bench along local x.
void Bench(Furnisher& f, float x, float z, float yaw, const engine::Color& seat);
// A table with two benches, along local x.
void MessTable(Furnisher& f, float x, float z, float yaw);
// A lamp post; its light is the caller's.
void LampPost(Furnisher& f, float x, float z, float height);
// A square column from floor to height.
void Column(Furnisher& f, float x, float z, float width, float height, const engine::Color& color);
// A stack of crates.
void Crates(Furnisher& f, float x, float z, float yaw);
// A rubbish container with its lid.
void Dumpster(Furnisher& f, float x, float z, float yaw);

}  // namespace furniture

}  // namespace holdout::content
