/*
 * Builds one fixed scene from engine objects: a camera with two lights and fog, a handful of
 * primitives, a fire and an interface plate. BuildDemoScene runs the helpers one after another
 * inside a ConstructionScope. The helpers share no state of their own; only AddFire hands
 * something back, the particle system, which is stepped once the scope has closed. Positions,
 * colours and the particle seed are constants, so the scene is laid out the same on each run.
 */
#include "app/DemoScene.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace holdout::app {

namespace {

// Turns its object about y at a steady rate.
class Spinner : public Behaviour {
public:
    explicit Spinner(float degreesPerSecond) : rate(degreesPerSecond) {}
    // Scaling by the frame time keeps the speed independent of the frame rate: at 20 degrees a
    // second, a frame of 0.05 s turns the object by 1 degree.
    void Update() override { transform().Rotate({0.0f, rate * Time::deltaTime(), 0.0f}); }

private:
    float rate;
};

// A copy of a shared primitive with one colour a face, for the flat, vertex-coloured look.
std::shared_ptr<Mesh> Coloured(PrimitiveType type, const std::vector<Color>& faceColors) {
    // The colours go into a copy because the shared mesh may serve other objects, which would be
    // recoloured too.
    auto mesh = std::make_shared<Mesh>(*Primitives::Shared(type));
    std::vector<Color> colors(static_cast<size_t>(mesh->vertexCount()));
    for (size_t i = 0; i < colors.size(); ++i) {
        // Takes four vertices in a row as one face and wraps round the list: with three colours,
        // vertices 12 to 15 are face 3 and get colour 0 again. The list must not be empty, as its
        // size is the divisor.
        colors[i] = faceColors[(i / 4) % faceColors.size()];
    }
    mesh->SetColors(std::move(colors));
    return mesh;
}

// Creates a primitive, places it and gives it a colour. A null mesh leaves the primitive with the
// mesh it was created with; otherwise the given one takes its place.
GameObject* Shape(const char* name, PrimitiveType type, const Vector3& position, const Vector3& scale,
                  const Color& color, std::shared_ptr<Mesh> mesh = nullptr) {
    GameObject* object = CreatePrimitive(type, name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    if (mesh) {
        object->GetComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    }
    // A new material for each shape, so that setting its colour leaves the other shapes alone.
    auto material = Material::Create("Lit");
    material->SetColor(color);
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void AddCameraAndLights() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->transform().SetPosition({0.0f, 3.2f, -7.5f});
    eye->transform().LookAt({0.0f, 0.8f, 0.0f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.16f, 0.19f, 0.24f, 1.0f});
    camera->SetFieldOfView(55.0f);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>(LightType::Directional);
    light->SetColor({1.0f, 0.95f, 0.85f, 1.0f});
    light->SetIntensity(0.9f);

    GameObject* lamp = GameObject::Create("Fire Light");
    // Same x and z as the fire in AddFire and 1.1 above its base; move the two together.
    lamp->transform().SetPosition({1.8f, 1.2f, -0.6f});
    auto* glow = lamp->AddComponent<Light>(LightType::Point);
    glow->SetColor({1.0f, 0.55f, 0.2f, 1.0f});
    glow->SetIntensity(1.6f);
    glow->SetRange(5.0f);

    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // Matches the camera's background colour, so that distant shapes fade into the backdrop
    // instead of standing out against it. Change both together.
    RenderSettings::SetFogColor({0.16f, 0.19f, 0.24f, 1.0f});
    // Linear fog grows evenly between the two distances: nothing up to 6, half at 14, full from
    // 22.
    RenderSettings::SetFogStartDistance(6.0f);
    RenderSettings::SetFogEndDistance(22.0f);
}

void AddProps() {
    Shape("Ground", PrimitiveType::Plane, {0, 0, 0}, {3, 1, 3}, {0.36f, 0.42f, 0.3f});
    const std::vector<Color> crateFaces{{0.75f, 0.55f, 0.3f}, {0.65f, 0.45f, 0.25f}, {0.85f, 0.65f, 0.35f}};
    GameObject* crate = Shape("Crate", PrimitiveType::Box, {0, 0.8f, 0}, {1.6f, 1.6f, 1.6f}, Color::white(),
                              Coloured(PrimitiveType::Box, crateFaces));
    crate->transform().SetEulerAngles({0, 25, 0});
    crate->AddComponent<Spinner>(20.0f);
    Shape("Barrel", PrimitiveType::Cylinder, {-2.2f, 0.6f, 0.8f}, {0.9f, 0.6f, 0.9f}, {0.55f, 0.2f, 0.18f});
    Shape("Stone", PrimitiveType::Sphere, {-1.4f, 0.35f, -1.6f}, {0.7f, 0.7f, 0.7f}, {0.55f, 0.55f, 0.6f});
    Shape("Post", PrimitiveType::Capsule, {2.6f, 1.0f, 2.2f}, {0.5f, 1.0f, 0.5f}, {0.3f, 0.5f, 0.65f});
    for (int i = 0; i < 5; ++i) {
        // Centres the five pieces on x = 0: -2.8, -1.4, 0, 1.4 and 2.8. The i % 3 below varies
        // their height scale as 1.0, 1.3, 1.6, 1.0, 1.3.
        const auto x = static_cast<float>(i) * 1.4f - 2.8f;
        Shape("Wall", PrimitiveType::Box, {x, 0.5f, 5.5f}, {1.3f, 1.0f + 0.3f * static_cast<float>(i % 3), 0.4f},
              {0.5f, 0.48f, 0.45f});
    }
}

ParticleSystem* AddFire() {
    GameObject* fire = GameObject::Create("Fire");
    fire->transform().SetPosition({1.8f, 0.1f, -0.6f});
    fire->transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* flames = fire->AddComponent<ParticleSystemRenderer>();
    auto* particles = fire->AddComponent<ParticleSystem>();
    particles->SetShapeRadius(0.25f);
    particles->SetShapeAngle(12.0f);
    // With lifetimes of 0.6 to 1.1 s, 60 particles a second settle at about 51 alive at once.
    particles->SetEmissionRate(60.0f);
    particles->SetStartLifetime({0.6f, 1.1f});
    particles->SetStartSpeed({1.0f, 1.8f});
    particles->SetStartSize({0.25f, 0.45f});
    particles->SetStartColor({{1.0f, 0.45f, 0.1f, 0.9f}, {1.0f, 0.85f, 0.3f, 0.9f}});
    particles->SetSizeOverLifetime(1.0f, 0.3f);
    // The end colour has alpha 0, so a particle fades out rather than vanishing at full strength.
    particles->SetColorOverLifetime(Color::white(), {1.0f, 0.3f, 0.1f, 0.0f});
    // A fixed seed keeps the flames comparable between screenshots.
    particles->SetRandomSeed(7);
    auto material = Material::Create("Additive");
    // Borrows only the texture of the default particle material; that shared material itself stays
    // unchanged.
    material->SetMainTexture(ParticleSystemRenderer::DefaultMaterial()->mainTexture());
    flames->SetSharedMaterial(material);
    return particles;
}

// A title plate in the interface, its text in three scripts the fonts must shape.
void AddInterface() {
    // Passed to the root with its camera and set on each child, so that both sides agree on the
    // layer.
    constexpr int kInterfaceLayer = 5;
    UIRoot* root = UIRoot::CreateWithCamera("UI Root", kInterfaceLayer);
    const auto child = [&](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(kInterfaceLayer);
        object->transform().SetParent(&root->transform(), false);
        object->transform().SetLocalPosition({0.0f, 250.0f, 0.0f});
        return object;
    };
    auto* plate = child("Plate")->AddComponent<UISprite>();
    plate->SetAtlas("ui_1103_Atlas");
    plate->SetSpriteName("panel_dark");
    plate->SetType(UISprite::Type::Sliced);
    plate->SetDimensions(640, 150);
    const char* lines[] = {"Holdout [ffbf3a]demo[-]", "ภารกิจสำเร็จ", "임무 완료"};
    for (int i = 0; i < 3; ++i) {
        auto* label = child("Title")->AddComponent<UILabel>();
        label->SetText(lines[i]);
        label->SetFontSize(34);
        label->SetDepth(1);
        label->SetEffectStyle(UILabel::Effect::Shadow);
        // Replaces the height of 250 set by child: the lines sit at 295, 250 and 205, the middle
        // one level with the plate.
        label->transform().SetLocalPosition({0.0f, 295.0f - 45.0f * static_cast<float>(i), 0.0f});
    }
}

}  // namespace

void BuildDemoScene() {
    // Declared outside the block because it is still needed after the scope has ended.
    ParticleSystem* fire = nullptr;
    {
        ConstructionScope scope;
        AddCameraAndLights();
        AddProps();
        fire = AddFire();
        AddInterface();
    }
    // Warm up, so that the first frame already shows flames.
    fire->Step(1.0f);
}

}  // namespace holdout::app
