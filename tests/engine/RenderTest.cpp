/*
 * Checks what a frame draws by reading recorded lists instead of pixels. A test builds cameras,
 * boxes, lines or overlays, runs frames and asks Graphics::lastFrame() for the result: the cameras
 * in depth order, each with its items and effects, and the overlays beside them. The lists are
 * collected on demand, so the first ask about a frame does the work and a repeat reuses it.
 * Materials and trails are checked through their own getters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace enginetest;

namespace {

// Cameras stand at z = -10, so for a box on the z axis the distance follows from its z: z = 5 is
// 15 units away, while z = -20 is behind the camera and not drawn.
class RenderTest : public EngineTest {
protected:
    Camera* MakeCamera(const std::string& name, float depth = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition({0, 0, -10});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }

    MeshRenderer* MakeBox(const std::string& name, const Vector3& position, std::shared_ptr<Material> material) {
        GameObject* box = CreatePrimitive(PrimitiveType::Box, name);
        box->transform().SetPosition(position);
        MeshRenderer* renderer = box->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Gives the names in draw order. The result is empty both for a camera with no entry in the
    // frame and for an entry with no items.
    static std::vector<std::string> DrawnNames(const Camera* camera) {
        std::vector<std::string> names;
        const CameraDraw* draw = Graphics::lastFrame().For(camera);
        if (draw) {
            for (const DrawItem& item : draw->items) {
                // The cast is unchecked: it holds because the items listed in these tests come
                // from mesh renderers, which are components.
                names.push_back(static_cast<const Component*>(item.source)->gameObject().name());
            }
        }
        return names;
    }
};

// A queue of -1 leaves the choice to the shader, which is how the plain Dissolve box in the
// ordering test lands between the opaque and the transparent ones.
std::shared_ptr<Material> WithQueue(const char* shader, int queue = -1) {
    auto material = Material::Create(shader);
    material->SetRenderQueue(queue);
    return material;
}

TEST_F(RenderTest, RendererMaterialIsAnOwnInstanceThatLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Lit");
    shared->SetName("Skin");
    shared->SetColor(Color::white());
    MeshRenderer* first = MakeBox("First", {}, shared);
    MeshRenderer* second = MakeBox("Second", {}, shared);

    // The first material() call gives this renderer a copy of its own and puts it where the shared
    // one was, so later calls return the same copy and sharedMaterial() returns it too.
    const std::shared_ptr<Material> own = first->material();
    own->SetColor(Color::red());
    own->SetFloat("_Amount", 0.5f);
    EXPECT_EQ(first->material(), own);
    EXPECT_EQ(first->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "Skin (Instance)");
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_FALSE(shared->HasProperty("_Amount"));
    EXPECT_EQ(second->sharedMaterial(), shared);

    // Setting the shared material again drops the instance.
    first->SetSharedMaterial(shared);
    // own is still held here, so its memory cannot be taken by the new instance, and unequal
    // pointers truly mean a new one.
    EXPECT_NE(first->material(), own);
    EXPECT_EQ(shared->color(), Color::white());
}

TEST_F(RenderTest, MaterialPropertiesByNameAndShadersByName) {
    Material dissolve("Dissolve");
    EXPECT_EQ(dissolve.shader().kind(), ShaderKind::Dissolve);
    EXPECT_TRUE(dissolve.HasProperty("_Amount"));
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_Amount"), 0.0f);
    dissolve.SetFloat("_Amount", 0.75f);
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_Amount"), 0.75f);
    EXPECT_FALSE(dissolve.HasProperty("_ReflectColor"));
    // A property the material lacks can still be set and then counts as present; one that was
    // never set reads as clear instead of failing.
    dissolve.SetColor("_ReflectColor", Color::cyan());
    EXPECT_TRUE(dissolve.HasProperty("_ReflectColor"));
    EXPECT_EQ(dissolve.GetColor("_ReflectColor"), Color::cyan());
    EXPECT_EQ(dissolve.GetColor("_Missing"), Color::clear());
    EXPECT_EQ(dissolve.renderQueue(), RenderQueue::AlphaTest);
    dissolve.SetRenderQueue(3100);
    EXPECT_EQ(dissolve.renderQueue(), 3100);

    // A shader we do not have draws as Lit and says so once.
    const Shader* mobile = Shader::Find("Mobile/Diffuse");
    EXPECT_EQ(mobile->name(), "Mobile/Diffuse");
    EXPECT_EQ(mobile->kind(), ShaderKind::Lit);
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), mobile);
    EXPECT_EQ(Shader::Find("Additive")->renderQueue(), RenderQueue::Transparent);
    dissolve.SetShader("Mobile/Diffuse");
    EXPECT_EQ(dissolve.shader().kind(), ShaderKind::Lit);
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_Amount"), 0.75f);
}

// Each rule only settles ties left by the one before. With the camera at z = -10, OrderedFirst is
// 13 away and by distance would come between GlassFar at 40 and GlassNear at 12, but its order of
// -1 puts it ahead of both. ParLayer at 60 would lead the transparent boxes, yet its sorting layer
// puts it after them.
TEST_F(RenderTest, ItemsDrawByQueueThenSortingLayerThenOrderThenDistance) {
    Camera* camera = MakeCamera("Main");
    // Opaque items draw near to far, transparent ones far to near.
    MakeBox("OpaqueFar", {0, 0, 20}, WithQueue("Lit"));
    MakeBox("OpaqueNear", {0, 0, 5}, WithQueue("Lit"));
    MakeBox("Background", {0, 0, 1}, WithQueue("Lit", RenderQueue::Background));
    MakeBox("GlassNear", {0, 0, 2}, WithQueue("Transparent"));
    MakeBox("GlassFar", {0, 0, 30}, WithQueue("Transparent"));
    MakeBox("Overlay", {0, 0, 40}, WithQueue("Unlit", RenderQueue::Overlay));
    MeshRenderer* particles = MakeBox("ParLayer", {0, 0, 50}, WithQueue("Additive"));
    particles->SetSortingLayerName("Par");
    MeshRenderer* ordered = MakeBox("OrderedFirst", {0, 0, 3}, WithQueue("Transparent"));
    ordered->SetSortingOrder(-1);
    MakeBox("Cutout", {0, 0, 25}, WithQueue("Dissolve"));

    Frames(1);
    EXPECT_EQ(DrawnNames(camera),
              (std::vector<std::string>{"Background", "OpaqueNear", "OpaqueFar", "Cutout", "OrderedFirst", "GlassFar",
                                        "GlassNear", "ParLayer", "Overlay"}));
    EXPECT_EQ(particles->sortingLayerName(), "Par");
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Par"), 1);
}

// To be drawn, a box needs a camera whose mask has its layer, an enabled renderer and a place in
// view; Button, Hidden and Behind each fail one of these for the world camera.
TEST_F(RenderTest, EachCameraDrawsItsLayersInDepthOrder) {
    Camera* world = MakeCamera("World", 0.0f);
    Camera* ui = MakeCamera("UI", 5.0f);
    Camera* back = MakeCamera("Back", -1.0f);
    const int uiLayer = LayerMask::NameToLayer("UI");
    world->SetCullingMask(~(1 << uiLayer));
    ui->SetCullingMask(1 << uiLayer);
    // An empty mask draws nothing, yet the camera keeps its entry in the frame, so three entries
    // are expected.
    back->SetCullingMask(0);
    MakeBox("Crate", {0, 0, 0}, WithQueue("Lit"));
    MeshRenderer* button = MakeBox("Button", {0, 0, 0}, WithQueue("Transparent"));
    button->gameObject().SetLayer(uiLayer);
    MeshRenderer* hidden = MakeBox("Hidden", {0, 0, 0}, WithQueue("Lit"));
    hidden->SetEnabled(false);
    MakeBox("Behind", {0, 0, -20}, WithQueue("Lit"));

    Frames(1);
    const FrameDraw& frame = Graphics::lastFrame();
    ASSERT_EQ(frame.cameras.size(), 3u);
    EXPECT_EQ(frame.cameras[0].camera, back);
    EXPECT_EQ(frame.cameras[1].camera, world);
    EXPECT_EQ(frame.cameras[2].camera, ui);
    EXPECT_EQ(DrawnNames(world), std::vector<std::string>{"Crate"});
    EXPECT_EQ(DrawnNames(ui), std::vector<std::string>{"Button"});
    EXPECT_TRUE(DrawnNames(back).empty());
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    hidden->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(DrawnNames(world), (std::vector<std::string>{"Crate", "Hidden"}));
}

// Counts how often the frame's lists are collected.
struct CollectCounter : Drawable {
    int collections = 0;
    void CollectDrawItems(DrawList&) override { ++collections; }
};

// Reads, during a frame's Update, what the frame before drew.
struct LastFrameReader : Behaviour {
    MeshRenderer* box = nullptr;
    // Both numbers start at -1, so if Update never ran, the expected difference of one would be
    // missing and the test would fail.
    int64_t frameSeen = -1;
    int64_t frameOfTheList = -1;
    bool boxVisible = false;
    void Update() override {
        frameSeen = Time::frameCount();
        frameOfTheList = Graphics::lastFrame().frame;
        boxVisible = box->isVisible();
    }
};

// Frames alone must not collect: three of them leave the counter at 0. The first lastFrame() call
// collects for both cameras, giving 2, and the repeat leaves it at 2.
TEST_F(RenderTest, WithNothingDrawingTheListsAreCollectedOnlyWhenAskedAndTellOfTheirFrame) {
    Camera* camera = MakeCamera("Eye");
    Camera* twin = MakeCamera("Twin");  // equal depths keep the order the cameras came in
    twin->SetCullingMask(0);
    MeshRenderer* box = MakeBox("Crate", {0, 0, 0}, WithQueue("Lit"));
    MeshRenderer* away = MakeBox("Away", {0, 0, -50}, WithQueue("Lit"));
    CollectCounter counter;
    Graphics::AddDrawable(&counter);
    Frames(3);
    EXPECT_EQ(counter.collections, 0);

    // The last frame's pose, as it was drawn, once per ask of that frame.
    box->transform().SetPosition({1, 0, 0});
    Frames(1);
    const FrameDraw& frame = Graphics::lastFrame();
    EXPECT_EQ(counter.collections, 2);  // once for each camera
    EXPECT_EQ(frame.frame, Time::frameCount());
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].camera, camera);
    EXPECT_EQ(frame.cameras[1].camera, twin);
    EXPECT_EQ(DrawnNames(camera), std::vector<std::string>{"Crate"});
    // The model matrix takes the box's own origin to its place in the world, so x = 1 proves that
    // the list used the moved pose.
    EXPECT_NEAR(frame.cameras[0].items[0].model.MultiplyPoint3x4(Vector3::zero()).x, 1.0f, 1e-5f);
    (void)Graphics::lastFrame();
    EXPECT_EQ(counter.collections, 2);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(away->isVisible());

    // Asked in the next frame before it draws: still the frame before, which saw the box.
    Frames(1);
    auto* reader = GameObject::Create("Reader")->AddComponent<LastFrameReader>();
    reader->box = box;
    Frames(1);
    EXPECT_EQ(reader->frameOfTheList, reader->frameSeen - 1);
    EXPECT_TRUE(reader->boxVisible);
    Graphics::RemoveDrawable(&counter);
}

TEST_F(RenderTest, CameraEffectsComeAndGoAtRunTimeInTheOrderEnabled) {
    Camera* camera = MakeCamera("Main");
    Camera* other = MakeCamera("Other");
    auto* blur = camera->gameObject().AddComponent<RadialBlurEffect>();
    // The effect takes its settings from its material: the sample distance comes out as amount and
    // the sample strength as strength in the frame's list.
    blur->material().SetFloat(RadialBlurEffect::kSampleDist, 0.3f);
    blur->material().SetFloat(RadialBlurEffect::kSampleStrength, 4.0f);
    auto* grey = camera->gameObject().AddComponent<GrayscaleEffect>();
    Frames(1);
    const auto& effects = Graphics::lastFrame().For(camera)->effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].kind, EffectKind::RadialBlur);
    EXPECT_FLOAT_EQ(effects[0].amount, 0.3f);
    EXPECT_FLOAT_EQ(effects[0].strength, 4.0f);
    EXPECT_EQ(effects[1].kind, EffectKind::Grayscale);
    EXPECT_TRUE(Graphics::lastFrame().For(other)->effects.empty());

    blur->SetEnabled(false);
    Object::DestroyImmediate(grey);
    auto* fisheye = camera->gameObject().AddComponent<FisheyeEffect>();
    fisheye->SetStrengthX(0.2f);
    Frames(1);
    ASSERT_EQ(Graphics::lastFrame().For(camera)->effects.size(), 1u);
    EXPECT_EQ(Graphics::lastFrame().For(camera)->effects[0].kind, EffectKind::Fisheye);
    EXPECT_FLOAT_EQ(Graphics::lastFrame().For(camera)->effects[0].strengthXY.x, 0.2f);
}

TEST_F(RenderTest, OverlaysArePlacedByScreenFractionAndStackByZ) {
    Screen::SetResolution(1000, 500);
    GameObject* logo = GameObject::Create("Logo");
    // x and y place the picture's centre as fractions of the screen, and z gives the stacking
    // order. The centre is (500, 125) on the 1000 by 500 screen; the 64 by 32 texture at scale 2
    // covers 128 by 64, so its corner is (500 - 64, 125 - 32) = (436, 93).
    logo->transform().SetPosition({0.5f, 0.25f, 2});
    auto* picture = logo->AddComponent<ScreenOverlay>();
    picture->SetTexture(Texture2D::Create(64, 32));
    picture->SetScale({2, 2});
    GameObject* cover = GameObject::Create("Cover");
    cover->transform().SetPosition({0, 0, 1});
    auto* fade = cover->AddComponent<ScreenOverlay>();
    // Full screen overrides the position's x and y: the cover sits at (0, 0) and still fills all
    // 1000 by 500 pixels.
    fade->SetFullScreen(true);
    fade->SetColor({0, 0, 0, 0.5f});
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<ScreenOverlay>()->SetAlpha(0.0f);

    Frames(1);
    const auto& overlays = Graphics::lastFrame().overlays;
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_EQ(overlays[0].source, fade);
    EXPECT_EQ(overlays[0].pixels, Rect(0, 0, 1000, 500));
    EXPECT_EQ(overlays[0].texture, nullptr);
    EXPECT_EQ(overlays[1].source, picture);
    EXPECT_EQ(overlays[1].pixels, Rect(436, 93, 128, 64));
}

TEST_F(RenderTest, LineBlendsWidthAndColourFromFirstPointToLast) {
    Camera* camera = MakeCamera("Main");
    GameObject* bolt = GameObject::Create("Bolt");
    auto* line = bolt->AddComponent<LineRenderer>();
    // The count comes first, because SetPosition takes only indexes below it; 3 is already out of
    // range.
    line->SetPositionCount(3);
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetStartWidth(1.0f);
    line->SetEndWidth(0.0f);
    line->SetStartColor(Color::white());
    line->SetEndColor(Color::blue());
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);

    Frames(1);
    const auto& items = Graphics::lastFrame().For(camera)->items;
    ASSERT_EQ(items.size(), 1u);
    const Mesh& strip = *items[0].mesh;
    // Each point becomes two vertices set apart by the width there: 1 at the first, 0.5 halfway, 0
    // at the last. The two segments between the three points take two triangles each, so 2 * 2 * 3
    // = 12 indices.
    ASSERT_EQ(strip.vertexCount(), 6);
    EXPECT_NEAR((strip.vertices()[1] - strip.vertices()[0]).magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR((strip.vertices()[3] - strip.vertices()[2]).magnitude(), 0.5f, 1e-4f);
    EXPECT_NEAR((strip.vertices()[5] - strip.vertices()[4]).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(strip.colors()[4], Color::blue());
    EXPECT_EQ(strip.GetTriangles(0).size(), 12u);
}

TEST_F(RenderTest, TrailLeavesPointsAsItMovesThatFadeAfterItsTimeInGameTime) {
    GameObject* bullet = GameObject::Create("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 4; ++i) {
        bullet->transform().Translate({0.25f, 0, 0});
        Frames(1, 0.125);
    }
    // Moved 1 unit in quarter steps: a point every half unit.
    EXPECT_EQ(trail->positionCount(), 2);

    Time::SetTimeScale(0.0f);
    // The frames add up to 1.25 s, well over the trail's 0.5 s, but no game time passes, so no
    // point ages.
    Frames(10, 0.125);
    EXPECT_EQ(trail->positionCount(), 2);
    Time::SetTimeScale(1.0f);
    // With emitting off no new point replaces the old ones, and 4 * 0.125 = 0.5 s of game time is
    // just enough for the last to expire.
    trail->SetEmitting(false);
    Frames(4, 0.125);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    Frames(1, 0.125);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
