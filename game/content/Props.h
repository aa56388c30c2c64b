#pragma once
// Low-poly, flat-shaded props for the scenes: boxes and shapes with a colour a face.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

namespace holdout::content {

engine::GameObject* Prop(const std::string& name, engine::PrimitiveType type, const engine::Vector3& position,
                         const engine::Vector3& scale, const engine::Color& color, float yaw = 0.0f);
// The scene's camera, looking from a point at a target, drawing everything but the interface.
engine::GameObject* SceneCamera(const engine::Vector3& position, const engine::Vector3& target,
                                const engine::Color& background);
void SunAndFog(const engine::Color& sun, float sunIntensity, const engine::Color& fog, float fogStart, float fogEnd);
engine::GameObject* PointLight(const std::string& name, const engine::Vector3& position, const engine::Color& color,
                               float intensity, float range);

}  // namespace holdout::content
