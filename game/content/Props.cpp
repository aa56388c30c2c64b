/*
 * Puts simple lit shapes, a camera, a sun with fog and point lights into the current scene. Prop
 * makes a primitive and gives it a material; for boxes the colour is carried by a shaded copy of
 * the mesh from Faceted instead. The lights and props are new objects at each call, while the fog
 * is a global render setting that the latest call decides.
 */
#include "game/content/Props.h"

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/Interface.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;

namespace {
// Each face a shade of the colour, so that shapes read by their facets.
std::shared_ptr<engine::Mesh> Faceted(engine::PrimitiveType type, const Color& color) {
    // A copy, because the primitive's mesh is shared: colouring it directly would tint the other
    // boxes too.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Primitives::Shared(type));
    const float shades[] = {1.0f, 0.86f, 0.93f, 0.78f, 1.06f, 0.9f};
    std::vector<Color> colors(static_cast<size_t>(mesh->vertexCount()));
    for (size_t i = 0; i < colors.size(); ++i) {
        // Four vertices in a row make one face. Vertices 0 to 3 take 1.0, 4 to 7 take 0.86, 20 to
        // 23 take 0.9, and a 25th would start over. The 1.06 shade brightens: a channel of 0.5
        // becomes 0.53.
        const float shade = shades[(i / 4) % 6];
        colors[i] = Color(color.r * shade, color.g * shade, color.b * shade, color.a);
    }
    mesh->SetColors(std::move(colors));
    return mesh;
}
}  // namespace

GameObject* Prop(const std::string& name, engine::PrimitiveType type, const engine::Vector3& position,
                 const engine::Vector3& scale, const Color& color, float yaw) {
    GameObject* object = engine::CreatePrimitive(type, name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    object->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    // Only the box has its vertices grouped four to a face, as Faceted expects.
    if (type == engine::PrimitiveType::Box) {
        object->GetComponent<engine::MeshFilter>()->SetSharedMesh(Faceted(type, color));
    }
    auto material = engine::Material::Create("Lit");
    // A box already has its colour in the vertices; white keeps the material from tinting it a
    // second time.
    material->SetColor(type == engine::PrimitiveType::Box ? Color::white() : color);
    object->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

GameObject* SceneCamera(const engine::Vector3& position, const engine::Vector3& target, const Color& background) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetPosition(position);
    eye->transform().LookAt(target);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetFieldOfView(55.0f);
    // Clears one bit of a full mask: layer 5 is the value 32, so the other layers stay visible and
    // the interface is left to its own camera.
    camera->SetCullingMask(~(1 << kInterfaceLayer));
    return eye;
}

void SunAndFog(const Color& sun, float sunIntensity, const Color& fog, float fogStart, float fogEnd) {
    GameObject* sunObject = GameObject::Create("Sun");
    sunObject->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sunObject->AddComponent<engine::Light>(engine::LightType::Directional);
    light->SetColor(sun);
    light->SetIntensity(sunIntensity);
    engine::RenderSettings::SetFog(true);
    // Linear fog is the mode that works from the start and end distances set below: clear up to
    // the first, full from the second.
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogColor(fog);
    engine::RenderSettings::SetFogStartDistance(fogStart);
    engine::RenderSettings::SetFogEndDistance(fogEnd);
}

GameObject* PointLight(const std::string& name, const engine::Vector3& position, const Color& color, float intensity,
                       float range) {
    GameObject* lamp = GameObject::Create(name);
    lamp->transform().SetPosition(position);
    auto* light = lamp->AddComponent<engine::Light>(engine::LightType::Point);
    light->SetColor(color);
    light->SetIntensity(intensity);
    light->SetRange(range);
    return lamp;
}

}  // namespace holdout::content
