/*
 * Checks the camera's conversions between world, screen and viewport space, how the main camera is
 * chosen, and how the screen size is set and reset. The conversion tests set the resolution, build
 * cameras through MakeCamera, and send points through one conversion and back, so an error in
 * either direction shows as a mismatch. Two of them share the kViews table, which mixes
 * projections, rotations and partial viewports. The fixture resets the engine around each test,
 * because the screen size and the camera list are global state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "MathTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;
using namespace enginetest;
using mathtest::Near;

namespace {

using CameraTest = EngineTest;

// Builds a game object at the given pose and returns the Camera added to it. Nothing here destroys
// the object, so cameras made in a loop stay alive until the fixture resets the engine.
Camera* MakeCamera(const std::string& name, const Vector3& position = {}, const Vector3& euler = {}) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(euler);
    return object->AddComponent<Camera>();
}

// One camera setup. fovOrSize is a vertical field of view in degrees for perspective and half the
// view height for orthographic. The tests pass it to both setters and let the projection mode
// decide which applies. rect is x, y, width and height as fractions of the screen: {0.5, 0.25,
// 0.5, 0.5} on 1280x720 is a 640x360 area starting at pixel (640, 180).
struct ViewCase {
    const char* name;
    bool orthographic;
    float fovOrSize;
    Vector3 position;
    Vector3 euler;
    Rect rect;
};

const ViewCase kViews[] = {
    {"perspective at the origin", false, 60.0f, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective turned and raised", false, 40.0f, {3, 5, -8}, {20, 135, 10}, {0, 0, 1, 1}},
    {"perspective in a corner viewport", false, 75.0f, {-2, 1, 4}, {0, -30, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
    {"orthographic", true, 3.0f, {1, 2, -10}, {0, 0, 0}, {0, 0, 1, 1}},
    {"orthographic turned", true, 7.5f, {0, 20, 0}, {90, 45, 0}, {0.1f, 0.1f, 0.8f, 0.6f}},
};

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePointWithDepthInFront) {
    Screen::SetResolution(1280, 720);
    const Vector3 localPoints[] = {{0, 0, 5}, {1.5f, -0.75f, 12}, {-3, 2, 40}, {0.2f, 0.1f, 0.5f}};
    for (const ViewCase& view : kViews) {
        SCOPED_TRACE(view.name);
        Camera* camera = MakeCamera(view.name, view.position, view.euler);
        camera->SetOrthographic(view.orthographic);
        camera->SetFieldOfView(view.fovOrSize);
        camera->SetOrthographicSize(view.fovOrSize);
        camera->SetRect(view.rect);
        for (const Vector3& local : localPoints) {
            // The points are given in camera space, so whatever the camera's pose, the local z is
            // the depth that both conversions must report.
            const Vector3 world = camera->transform().TransformPoint(local);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            EXPECT_NEAR(viewport.z, local.z, 1e-3f);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f));
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 1e-3f));
            EXPECT_TRUE(Near(camera->ScreenToViewportPoint(screen), viewport, 1e-4f));
            // The projection matrices agree with the conversions.
            const Vector3 ndc = camera->viewProjectionMatrix().MultiplyPoint(world);
            // Viewport coordinates run from 0 to 1 and normalized device coordinates from -1 to 1,
            // so a viewport x of 0.75 must match an ndc x of 0.5.
            EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-3f);
            EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftOfTheScreen) {
    Screen::SetResolution(1280, 720);
    Camera* camera = MakeCamera("Main");
    // Half the view height at depth 10 for a 60 degree field of view, which the new camera must
    // have by default: tan(30°) * 10 is about 5.77. The half width follows from the aspect ratio,
    // about 10.26.
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    const float right = top * 1280.0f / 720.0f;
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({-right, -top, 10}), {0, 0, 10}, 1e-2f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({right, top, 10}), {1280, 720, 10}, 1e-2f));
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({right, -top, 10}), {1, 0, 10}));

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    // An orthographic size of 2 spans y from -2 to 2, and x to about ±3.56 at 16:9. The point
    // therefore sits at the top left corner, and its depth does not affect x or y.
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({-2.0f * 16 / 9, 2, 3}), {0, 1, 3}));

    // A viewport in the right half maps its own rect.
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_NEAR(camera->aspect(), 640.0f / 720.0f, 1e-5f);
    // The rect covers pixels 640 to 1280, so a point straight ahead lands in the middle of it, at
    // 640 + 320 = 960, not at the screen centre.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 3}), {960, 360, 3}));
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    Screen::SetResolution(800, 600);
    for (const ViewCase& view : kViews) {
        SCOPED_TRACE(view.name);
        Camera* camera = MakeCamera(view.name, view.position, view.euler);
        camera->SetOrthographic(view.orthographic);
        camera->SetFieldOfView(view.fovOrSize);
        camera->SetOrthographicSize(view.fovOrSize);
        camera->SetRect(view.rect);
        const Vector3 world = camera->transform().TransformPoint({1, -1, 20});
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane(), 1e-3f);
        // Projecting onto the direction gives the distance along the ray only if the direction has
        // unit length, so the next check also fails for an unnormalized ray.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        EXPECT_TRUE(Near(ray.GetPoint(along), world, 1e-3f));
        // Orthographic rays are parallel, so the direction equals the camera's forward wherever
        // the screen point lies. A perspective ray fans out from the camera and has no such fixed
        // value.
        if (view.orthographic) {
            EXPECT_TRUE(Near(ray.direction, camera->transform().forward()));
        }
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("UI");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    first->gameObject().SetTag("MainCamera");
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    ASSERT_EQ(Camera::allCamerasCount(), 3);
    EXPECT_EQ(Camera::allCameras()[0], ui);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object must take its camera out just as disabling the component does. With
    // both tagged cameras out, only the untagged one is counted, and it does not qualify as main.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);

    first->SetEnabled(true);
    // The second camera's object is still inactive here, so the first is the only candidate again.
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{ui});
}

TEST_F(CameraTest, ScreenSizeIsSettableAndResetsWithTheEngine) {
    Screen::SetResolution(1920, 1080);
    Camera* camera = MakeCamera("Main");
    EXPECT_EQ(camera->pixelWidth(), 1920);
    EXPECT_EQ(camera->pixelHeight(), 1080);
    Application::Reset();
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
}

}  // namespace
