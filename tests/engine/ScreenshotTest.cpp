/*
 * Draws small scenes into an offscreen OpenGL context and compares single pixels with colors
 * worked out by hand. The fixture makes the context, a camera five units in front of the origin
 * and a directional light; tests add shapes, Shoot runs one frame and copies it back, and PixelAt
 * and ExpectColor read and compare. World points are turned into pixels through the same camera
 * that drew the frame. Where no context can be made, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GLBackend.h"

using namespace engine;
using namespace enginetest;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
const Color kBackground{0.1f, 0.2f, 0.8f, 1.0f};

class ScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = OffscreenContext::Create();
        if (!context) {
            // A skip in SetUp keeps the test body from running, but TearDown still runs, then with
            // an empty context and a null camera.
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        Screen::SetResolution(kWidth, kHeight);
        GameObject* eye = GameObject::Create("Camera");
        eye->transform().SetPosition({0, 0, -5});
        camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        // Straight along the view: faces turned to the camera get the full light.
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>(LightType::Directional);
    }
    void TearDown() override {
        // The base fixture is torn down first, while the OpenGL context still exists, so that
        // anything released there still has its context.
        EngineTest::TearDown();
        context.reset();
    }

    // Gives the shape a lit material made for it alone; the returned renderer lets a test turn the
    // shape afterwards.
    MeshRenderer* AddShape(PrimitiveType type, const Vector3& position, const Color& color) {
        GameObject* shape = CreatePrimitive(type);
        shape->transform().SetPosition(position);
        auto material = Material::Create("Lit");
        material->SetColor(color);
        auto* renderer = shape->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    Color32 PixelAt(const PixelBuffer& pixels, int x, int y) const {
        // Four bytes a pixel, rows one after another from the bottom: pixel (2, 117) of a picture
        // 160 wide starts at (117 * 160 + 2) * 4 = 74888. The coordinates must lie inside the
        // picture.
        const size_t at = (static_cast<size_t>(y) * pixels.width + x) * 4;
        return {pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2], pixels.rgba[at + 3]};
    }

    // Allows a difference of 3 in each byte for rounding on the way through the drawing. Alpha is
    // not compared.
    static void ExpectColor(const Color32& actual, const Color& expected, const char* where) {
        const Color32 want = expected.ToRGBA8();
        EXPECT_NEAR(actual.r, want.r, 3) << where;
        EXPECT_NEAR(actual.g, want.g, 3) << where;
        EXPECT_NEAR(actual.b, want.b, 3) << where;
    }

    PixelBuffer Shoot() {
        Frames(1);
        PixelBuffer pixels;
        // The ASSERT macros cannot be used in a function that returns a value, so a failed capture
        // is recorded and the test goes on.
        EXPECT_TRUE(Graphics::CaptureFrame(pixels));
        EXPECT_EQ(pixels.width, kWidth);
        EXPECT_EQ(pixels.height, kHeight);
        return pixels;
    }

    std::unique_ptr<OffscreenContext> context;
    Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, LitBoxStandsOutFromTheBackgroundAndBackFacesAreCulled) {
    const Color boxColor{0.5f, 0.25f, 0.0f};
    AddShape(PrimitiveType::Box, {0, -1, 0}, boxColor);
    AddShape(PrimitiveType::Quad, {-2.5f, 1.2f, 0}, Color::green());
    MeshRenderer* away = AddShape(PrimitiveType::Quad, {2.5f, 1.2f, 0}, Color::green());
    // Half a turn about the vertical axis shows the camera the quad's back, which must be culled
    // and leave the background.
    away->transform().SetEulerAngles({0, 180, 0});

    const PixelBuffer pixels = Shoot();
    // Projects a world point and takes the pixel of the captured frame under it, cutting off the
    // fraction.
    const auto screen = [&](const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return PixelAt(pixels, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Ambient 0.2 plus a light of 1 straight on the face.
    const Color lit = boxColor * (RenderSettings::ambientLight().r + 1.0f);
    // With ambient at 0.2 the factor is 1.2, so 0.5, 0.25, 0 becomes 0.6, 0.3, 0. The point is the
    // middle of the near face, half a unit in front of the box's center.
    ExpectColor(screen({0, -1, -0.5f}), lit, "the box's face");
    // Rows count from the bottom, so y = 117 is close to the top edge.
    ExpectColor(PixelAt(pixels, 2, kHeight - 3), kBackground, "the top-left corner");
    ExpectColor(screen({0, 1.2f, 0}), kBackground, "between the quads");
    ExpectColor(screen({-2.5f, 1.2f, 0}), Color::green() * 1.2f, "the quad facing the camera");
    ExpectColor(screen({2.5f, 1.2f, 0}), kBackground, "the quad facing away");

    // The PNG holds the same picture, rows the same way up.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "holdout_screenshot_test.png";
    ASSERT_TRUE(Graphics::SaveScreenshot(file));
    const std::shared_ptr<Texture2D> png = Texture2D::LoadPNG(file);
    // Removed before the check below, so a picture that fails to load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_NE(png, nullptr);
    const Vector3 face = camera->WorldToScreenPoint({0, -1, -0.5f});
    const Color32 read = PixelAt(pixels, static_cast<int>(face.x), static_cast<int>(face.y));
    // The box lies below the middle of the picture, so flipped rows would be noticed: the mirrored
    // point is between the quads, where only background is.
    ExpectColor(read, png->GetPixel(static_cast<int>(face.x), static_cast<int>(face.y)), "the PNG at the box");
}

TEST_F(ScreenshotTest, GrayscaleEffectTurnsTheCameraPictureGrey) {
    AddShape(PrimitiveType::Box, {0, 0, 0}, Color::red());
    camera->gameObject().AddComponent<GrayscaleEffect>();
    const PixelBuffer pixels = Shoot();
    const Color32 center = PixelAt(pixels, kWidth / 2, kHeight / 2);
    EXPECT_NEAR(center.r, center.g, 2);
    EXPECT_NEAR(center.g, center.b, 2);
    // Equal channels alone would also pass for a black picture, so the box must stay visibly
    // bright.
    EXPECT_GT(center.r, 40);
    const Color32 corner = PixelAt(pixels, 1, 1);
    // The background's red 0.1 and blue 0.8 lie far apart, so near equality here shows that the
    // effect reaches past the box.
    EXPECT_NEAR(corner.r, corner.b, 2);
}

TEST_F(ScreenshotTest, SkinnedMeshDrawsWhereItsBonesAreOnTheGpuAndTheCpu) {
    for (const SkinningMode mode : {SkinningMode::Gpu, SkinningMode::Cpu}) {
        SCOPED_TRACE(mode == SkinningMode::Gpu ? "gpu" : "cpu");
        Transform& bone = GameObject::Create("Bone")->transform();
        // A copy, because the weights and bind poses set below would otherwise land in the shared
        // box mesh.
        auto mesh = std::make_shared<Mesh>(*Primitives::Shared(PrimitiveType::Box));
        // Every vertex follows bone 0 with full weight and the identity bind pose adds no offset,
        // so with the bone at x = -2 the box spans -2.5 to -1.5. The body stays at the origin,
        // which tells the two positions apart.
        mesh->SetBoneWeights(std::vector<BoneWeight>(static_cast<size_t>(mesh->vertexCount()), BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}));
        mesh->SetBindposes({Matrix4x4::identity()});
        GameObject* body = GameObject::Create("Body");
        auto* skin = body->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones({&bone});
        skin->SetSkinning(mode);
        auto material = Material::Create("Unlit");
        material->SetColor(Color::yellow());
        skin->SetSharedMaterial(material);
        bone.SetPosition({-2, 0, 0});

        const PixelBuffer pixels = Shoot();
        const Vector3 left = camera->WorldToScreenPoint({-2, 0, -0.5f});
        const Vector3 middle = camera->WorldToScreenPoint({0, 0, -0.5f});
        ExpectColor(PixelAt(pixels, static_cast<int>(left.x), static_cast<int>(left.y)), Color::yellow(), "at the bone");
        ExpectColor(PixelAt(pixels, static_cast<int>(middle.x), static_cast<int>(middle.y)), kBackground, "at the body");
        // Both go before the next pass, so the box of the first mode is not still in the picture
        // when the second is checked.
        Object::DestroyImmediate(body);
        Object::DestroyImmediate(&bone.gameObject());
    }
}

TEST_F(ScreenshotTest, FrameLargerThanTheDriverHoldsWritesNoPictureAndTheNextWholeFrameDoes) {
    AddShape(PrimitiveType::Box, {0, 0, 0}, Color::red());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "holdout_incomplete_test.png";
    // A file left by an earlier run would make the check for no file fail.
    std::filesystem::remove(file);
    // One past the largest side is enough to leave the frame target incomplete; the height of 4
    // keeps the frame small otherwise.
    Screen::SetResolution(GLBackend::MaxFrameSide() + 1, 4);
    Frames(1);
    EXPECT_TRUE(log.Contains("the frame target is incomplete"));
    EXPECT_FALSE(Graphics::SaveScreenshot(file));
    EXPECT_TRUE(log.Contains("No screenshot: no whole frame was drawn"));
    EXPECT_FALSE(std::filesystem::exists(file));

    // Going back to a size that fits must be enough to recover, with no other reset in between.
    Screen::SetResolution(kWidth, kHeight);
    Frames(1);
    EXPECT_TRUE(Graphics::SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

}  // namespace
