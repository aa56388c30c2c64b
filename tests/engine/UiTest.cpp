// The interface toolkit: touch routing, messages, widget placement and drawing order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITexture.h"

using namespace engine;

namespace {

// Shared by the root's camera and the widgets that Box makes by default. A camera routes touches
// by layer, so the two must match.
constexpr int kUiLayer = 5;

// Records the toolkit's messages as "OnPress true", "OnClick", "OnDrag 3,0", ...
class TouchRecorder : public Behaviour {
public:
    // Binds the toolkit's messages to methods by name. The text must be spelled exactly as the
    // message is sent, and the parameter of the method must fit what comes with it: nothing, a
    // bool or a Vector2.
    TouchRecorder() {
        OnMessage("OnClick", &TouchRecorder::Click);
        OnMessage("OnPress", &TouchRecorder::Press);
        OnMessage("OnRelease", &TouchRecorder::Release);
        OnMessage("OnHover", &TouchRecorder::Hover);
        OnMessage("OnDrag", &TouchRecorder::Drag);
    }
    std::vector<std::string> events;

private:
    void Click() { events.push_back("OnClick"); }
    void Press(bool down) { events.push_back(down ? "OnPress true" : "OnPress false"); }
    // Lifting a finger is told twice, as a press with false and then as a release, so both
    // handlers leave an entry.
    void Release() { events.push_back("OnRelease"); }
    void Hover(bool over) { events.push_back(over ? "OnHover true" : "OnHover false"); }
    // The delta is the way since the last event, not since the press, and is cut to whole pixels.
    void Drag(Vector2 delta) {
        events.push_back("OnDrag " + std::to_string(static_cast<int>(delta.x)) + "," + std::to_string(static_cast<int>(delta.y)));
    }
};

// Gives the tests one interface root and helpers to place, hit and tap widgets.
class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1280, 720);
        root = UIRoot::CreateWithCamera("UI Root", kUiLayer);
    }

    // A plain widget with a hit box at a position in the root's units (= pixels here).
    UIWidget* Box(const std::string& name, Vector3 position, Transform* parent = nullptr, int layer = kUiLayer) {
        // The widget is 100 by 100 with its centre on the position, so it reaches 50 units to
        // either side. Layer and parent are chosen separately, because touches go by the layer and
        // not by the root a widget hangs under.
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetParent(parent ? parent : &root->transform(), false);
        object->transform().SetLocalPosition(position);
        auto* widget = object->AddComponent<UITexture>();
        widget->SetDimensions(100, 100);
        widget->AddHitBox();
        return widget;
    }

    // The screen pixel of a point in the root's units: the root's camera centres them.
    static Vector2 Screen(float x, float y) { return {640.0f + x, 360.0f + y}; }

    static std::string HitName(Vector2 point) {
        // The hit is read only when the ray found something; with no hit the name is empty.
        UIRaycastHit hit;
        return UICamera::Raycast(point, hit) ? hit.object->name() : "";
    }

    void Tap(Vector2 point) {
        Input::FeedTouch(0, TouchPhase::Began, point);
        // This frame lets the press be handled before the lift is fed.
        Frames(1);
        Input::FeedTouch(0, TouchPhase::Ended, point);
        Frames(1);
    }

    UIRoot* root = nullptr;
};

TEST_F(UiTest, TheNearestHitBoxAlongTheRayWinsAndDrawingDepthSettlesTies) {
    UIWidget* far = Box("Far", {0, 0, 0});
    // The root scales its 720 units of height to 2 world units, so 800 units make about 2.2. The
    // box covers x from -20 to 80 and the far one from -50 to 50, so at 10 they overlap and at -40
    // only the far one is met.
    UIWidget* near = Box("Near", {30, 0, -800});  // world z -2.2: nearer the camera
    // The depths are set against the distance on purpose: the nearer box wins with -5 against 10.
    far->SetDepth(10);
    near->SetDepth(-5);
    EXPECT_EQ(HitName(Screen(10, 0)), "Near");
    EXPECT_EQ(HitName(Screen(-40, 0)), "Far");
    EXPECT_EQ(HitName(Screen(200, 0)), "");

    // At one distance, the widget drawn on top takes the touch.
    near->transform().SetLocalPosition({30, 0, 0});
    EXPECT_EQ(HitName(Screen(10, 0)), "Far");
    near->SetDepth(20);
    EXPECT_EQ(HitName(Screen(10, 0)), "Near");
}

TEST_F(UiTest, OnlyAZeroXOrYScaleOrAnEdgeOnTurnHidesAWidgetFromTouches) {
    struct Case {
        const char* what;
        Vector3 scale;
        Vector3 euler;
        float alpha;
        bool touched;
    };
    // Alpha and z scale have no part in touches: a fully transparent or flat widget still takes
    // them. A turn of 90 degrees about y leaves no area for the ray to meet.
    const Case cases[] = {
        {"normal", {1, 1, 1}, {0, 0, 0}, 1.0f, true},
        {"x scale 0", {0, 1, 1}, {0, 0, 0}, 1.0f, false},
        {"y scale 0", {1, 0, 1}, {0, 0, 0}, 1.0f, false},
        {"z scale 0", {3, 3, 0}, {0, 0, 0}, 1.0f, true},
        {"alpha 0", {1, 1, 1}, {0, 0, 0}, 0.0f, true},
        {"edge-on", {1, 1, 1}, {0, 90, 0}, 1.0f, false},
        {"turned in the screen", {1, 1, 1}, {0, 0, 45}, 1.0f, true},
    };
    UIWidget* widget = Box("Mask", {0, 0, 0});
    for (const Case& c : cases) {
        widget->transform().SetLocalScale(c.scale);
        widget->transform().SetLocalEulerAngles(c.euler);
        widget->SetAlpha(c.alpha);
        EXPECT_EQ(HitName(Screen(0, 0)) == "Mask", c.touched) << c.what;
        // Visibility is a different question from being touched: it goes by the x and y scale
        // only, so the edge-on widget counts as visible though no touch reaches it.
        EXPECT_EQ(widget->isVisible(), c.scale.x != 0 && c.scale.y != 0) << c.what;
    }
}

TEST_F(UiTest, CamerasRouteOnlyTheirLayersInOrderOfDepth) {
    // A second interface on layer 6, drawn above the first.
    UIRoot* upper = UIRoot::CreateWithCamera("Upper Root", 6);
    // The camera with the higher depth is asked first. Distance counts only among the widgets of
    // one camera, which is why the nearer lower box loses below.
    upper->GetComponentInChildren<Camera>()->SetDepth(5.0f);
    Box("Lower", {0, 0, -800});  // nearer, but on the lower camera's layer
    Box("Upper", {0, 0, 0}, &upper->transform(), 6);
    Box("Stray", {300, 0, 0}, &upper->transform(), kUiLayer);  // under the upper root, lower layer

    EXPECT_EQ(HitName(Screen(0, 0)), "Upper");
    EXPECT_EQ(HitName(Screen(300, 0)), "Stray");  // routed by the lower camera only

    // With an empty mask the upper camera routes nothing, and the touch falls through to the lower
    // one.
    upper->GetComponentInChildren<Camera>()->SetCullingMask(0);
    EXPECT_EQ(HitName(Screen(0, 0)), "Lower");
}

TEST_F(UiTest, ATapTellsPressReleaseAndClickToEveryBehaviourOfTheObject) {
    UIWidget* button = Box("BtnOK", {0, 0, 0});
    auto* first = button->gameObject().AddComponent<TouchRecorder>();
    // A second recorder on the same object shows that messages go to every behaviour and not just
    // to the first.
    auto* second = button->gameObject().AddComponent<TouchRecorder>();
    std::vector<std::string> clicked;
    // This event is static and would keep the listener, with its reference to a local, after the
    // test; it is removed at the end.
    UICamera::onClick().Add(this, [&](GameObject* object) { clicked.push_back(object->name()); });
    Frames(1);

    Tap(Screen(10, 10));
    const std::vector<std::string> expected = {"OnHover true", "OnPress true", "OnPress false", "OnRelease", "OnClick"};
    EXPECT_EQ(first->events, expected);
    EXPECT_EQ(second->events, expected);
    EXPECT_EQ(UICamera::lastClickedName(), "BtnOK");
    // One entry for the object, although two behaviours on it were told of the click.
    EXPECT_EQ(clicked, std::vector<std::string>{"BtnOK"});
    // The object stays hovered after the lift, so the events above hold no second hover message.
    EXPECT_EQ(UICamera::hoveredObject(), &button->gameObject());
    UICamera::onClick().Remove(this);
}

TEST_F(UiTest, DraggingTellsDeltasAndLiftingElsewhereIsNoClick) {
    UIWidget* row = Box("Row", {0, 0, 0});
    auto* recorder = row->gameObject().AddComponent<TouchRecorder>();
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Began, Screen(0, 0));
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Moved, Screen(30, 0));
    Frames(1);
    // The finger is now far outside the row, which ends at 50, yet the row goes on getting the
    // drag because it was pressed first. The delta is 300 - 30 = 270.
    Input::FeedTouch(0, TouchPhase::Moved, Screen(300, 0));
    Frames(1);
    // The press began on the row but ends beside it, so there is a release and the end of
    // hovering, but no click.
    Input::FeedTouch(0, TouchPhase::Ended, Screen(300, 0));
    Frames(1);
    const std::vector<std::string> expected = {"OnHover true", "OnPress true", "OnDrag 30,0", "OnDrag 270,0",
                                               "OnPress false", "OnRelease", "OnHover false"};
    EXPECT_EQ(recorder->events, expected);
    EXPECT_EQ(UICamera::lastClickedName(), "");
}

TEST_F(UiTest, LockedInputReachesNoWidgetAndTheHoveredObjectCanBeSet) {
    UIWidget* button = Box("Btn", {0, 0, 0});
    auto* recorder = button->gameObject().AddComponent<TouchRecorder>();
    Frames(1);
    UICamera::LockInput();
    // Locks are counted: after two locks and one unlock the input is still locked.
    UICamera::LockInput();
    UICamera::UnlockInput();
    EXPECT_TRUE(UICamera::inputLocked());
    Tap(Screen(0, 0));
    EXPECT_TRUE(recorder->events.empty());
    // The tap made while locked is lost and not delivered later; the event list checked at the end
    // holds only the two hover messages.
    UICamera::UnlockInput();
    EXPECT_FALSE(UICamera::inputLocked());

    // Setting the hovered object sends the messages within the call, and null takes the hover
    // away.
    UICamera::SetHoveredObject(&button->gameObject());
    UICamera::SetHoveredObject(nullptr);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"OnHover true", "OnHover false"}));
    EXPECT_EQ(UICamera::hoveredObject(), nullptr);
}

TEST_F(UiTest, ChangingPivotOrAnchorKeepsTheWidgetInPlaceOnScreen) {
    UIWidget* widget = Box("Tip", {200, 100, 0});
    widget->SetDimensions(120, 60);
    // The corners are compared rather than the position, because a new pivot does move the
    // transform; it is the drawn rectangle that must stand still.
    const auto before = widget->worldCorners();
    // Center comes last, so the anchor checks below measure from the middle of the widget at (200,
    // 100).
    for (UIPivot pivot : {UIPivot::TopLeft, UIPivot::BottomRight, UIPivot::Top, UIPivot::Center}) {
        widget->SetPivot(pivot);
        const auto after = widget->worldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(after[i], before[i]) << static_cast<int>(pivot);
        }
    }
    const Vector3 placed = widget->transform().position();
    // Anchoring takes the offset from where the widget stands now, so the update that follows
    // moves nothing.
    widget->SetAnchor(UIAnchorSide::TopRight);
    widget->UpdateAnchor();
    EXPECT_EQ(widget->transform().position(), placed);
    // 640 - 200 across and 360 - 100 down from the top-right corner, in the root's units.
    EXPECT_NEAR(widget->anchorOffset().x, -440.0f, 0.01f);
    EXPECT_NEAR(widget->anchorOffset().y, -260.0f, 0.01f);

    // A wider screen moves the widget with its corner.
    Screen::SetResolution(1600, 720);
    // Half of 1600 is 800, so the right edge moves out by 160 and takes the widget along from 200
    // to 360. The height is the same, and so is y.
    widget->UpdateAnchor();
    EXPECT_NEAR(widget->transform().localPosition().x, 800.0f - 440.0f, 0.01f);
    EXPECT_NEAR(widget->transform().localPosition().y, 100.0f, 0.01f);
}

TEST_F(UiTest, PanelsDrawByDepthAndWidgetsByDepthWithOneQueueADrawCall) {
    UIWidget* back = Box("Back", {0, 0, 0});
    auto* label = GameObject::Create("Title");
    label->SetLayer(kUiLayer);
    label->transform().SetParent(&back->transform(), false);
    auto* text = label->AddComponent<UILabel>();
    text->SetText("Mission");
    text->SetDepth(1);
    auto* overlay = GameObject::Create("Overlay");
    overlay->SetLayer(kUiLayer);
    overlay->transform().SetParent(&root->transform(), false);
    // A panel of its own takes the cover out of the root's panel. With depth 3 it comes after the
    // root's two draw calls.
    auto* panel = overlay->AddComponent<UIPanel>();
    panel->SetDepth(3);
    auto* cover = overlay->AddComponent<UITexture>();
    cover->SetDimensions(50, 50);
    Frames(1);

    ASSERT_NE(back->panel(), nullptr);
    EXPECT_EQ(text->panel(), back->panel());
    EXPECT_EQ(back->panel()->drawCalls().size(), 2u);  // plain white, then glyphs
    EXPECT_EQ(back->renderQueue(), 3000);
    EXPECT_EQ(text->renderQueue(), 3001);
    EXPECT_EQ(cover->renderQueue(), 3002);

    // The label hangs under this widget, but order within a panel goes by depth and not by parent:
    // 2 now lies above the label's 1, and the two swap queues.
    back->SetDepth(2);  // now above the label in its panel
    Frames(1);
    EXPECT_EQ(text->renderQueue(), 3000);
    EXPECT_EQ(back->renderQueue(), 3001);

    const CameraDraw* draw = Graphics::lastFrame().For(root->GetComponentInChildren<Camera>());
    // For gives a null pointer when the camera has no draw, so the test stops here before using
    // it.
    ASSERT_NE(draw, nullptr);
    std::vector<int> queues;
    for (const DrawItem& item : draw->items) {
        queues.push_back(item.renderQueue);
    }
    EXPECT_EQ(queues, (std::vector<int>{3000, 3001, 3002}));
}

TEST_F(UiTest, AClippingPanelCutsGeometryAtItsRegion) {
    auto* object = GameObject::Create("List");
    object->SetLayer(kUiLayer);
    object->transform().SetParent(&root->transform(), false);
    auto* panel = object->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::HardClip);
    panel->SetClipRange({0, 0, 100, 100});
    UIWidget* inside = Box("Inside", {0, 0, 0}, &object->transform());
    // Covers x from 25 to 125, while the region ends at 50, so more than half of it is cut away.
    UIWidget* across = Box("Across", {75, 0, 0}, &object->transform());
    UIWidget* outside = Box("Outside", {400, 0, 0}, &object->transform());
    across->SetDepth(1);
    outside->SetDepth(2);
    // Builds the draw calls directly, without running a frame.
    UIPanel::UpdateAll();
    ASSERT_EQ(panel->drawCalls().size(), 1u);
    const Bounds& bounds = panel->drawCalls()[0].mesh->bounds();
    EXPECT_NEAR(bounds.min().x, -50.0f, 0.01f);
    EXPECT_NEAR(bounds.max().x, 50.0f, 0.01f);
    // Only two widgets count: the outside one starts at x = 350 and leaves no geometry.
    EXPECT_EQ(panel->drawCalls()[0].widgetCount, 2);
    EXPECT_TRUE(panel->IsVisible(*inside));
    EXPECT_FALSE(panel->IsVisible(*outside));
}

TEST_F(UiTest, TextMeshesInTheSceneDrawAsGlyphQuads) {
    UISystem::Activate();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<Camera>();
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* sign = GameObject::Create("Sign");
    auto* text = sign->AddComponent<TextMesh>();
    // The colour tag is read and not drawn, and the space gives no quad: four letters and three
    // letters make 7 quads, or 28 vertices. The tag holds to the end of the text, so the last
    // vertex is red.
    text->SetText("EXIT [ff0000]now");
    text->SetAnchor(TextAnchor::MiddleCenter);
    Frames(1);
    const CameraDraw* draw = Graphics::lastFrame().For(cameraObject->GetComponent<Camera>());
    ASSERT_NE(draw, nullptr);
    // Only the sign may be there; the next line takes the first item without looking further.
    ASSERT_EQ(draw->items.size(), 1u);
    const DrawItem& item = draw->items[0];
    EXPECT_EQ(item.mainTexture, UILabel::glyphTexture().get());
    EXPECT_EQ(item.mesh->vertexCount(), 4 * 7);  // seven inked glyphs
    EXPECT_NEAR(item.mesh->bounds().center.x, 0.0f, 0.1f);  // centred on the object
    EXPECT_EQ(item.mesh->colors().back(), Color::red());
}

TEST_F(UiTest, AScriptTapsAWidgetByItsName) {
    UIWidget* button = Box("BtnPlay", {-300, 200, -1});
    auto* recorder = button->gameObject().AddComponent<TouchRecorder>();
    // The name is looked up and turned into a screen point, here (340, 560). An unknown name gives
    // no value at all, not a point at zero.
    EXPECT_EQ(UICamera::ScreenPointOf("BtnPlay"), std::optional<Vector2>(Screen(-300, 200)));
    EXPECT_EQ(UICamera::ScreenPointOf("NoSuchButton"), std::nullopt);
    Script::Start(Script::Parse("tap BtnPlay\nwait 2\n"), false);
    // Enough frames for the tap and the wait of two after it, so the script has done its work
    // before the checks.
    Frames(4);
    EXPECT_FALSE(Script::failed()) << Script::error();
    // Looks for the click anywhere in the list, since the hover and press messages come before it.
    EXPECT_NE(std::find(recorder->events.begin(), recorder->events.end(), "OnClick"), recorder->events.end());
    EXPECT_EQ(Report::Build()["lastClick"], "BtnPlay");
}

}  // namespace
