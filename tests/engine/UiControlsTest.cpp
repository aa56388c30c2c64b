// Interface controls and tween components: buttons, sliders, toggles, grids, scroll views,
// text input, and tweens on real time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"

using namespace engine;

namespace {

// The root's camera is created for this layer and the widgets are put on it; a widget on another
// layer would not get that camera's touches.
constexpr int kUiLayer = 5;

// Sets up an interface root on a 1280 by 720 screen, where one unit of the root is one pixel,
// counted from the middle of the screen.
class UiControlsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The helper Screen() below has 640 and 360, half of this size, built in, so the two must
        // change together. The name before the two colons still means the engine's Screen, because
        // that lookup passes over functions.
        Screen::SetResolution(1280, 720);
        root = UIRoot::CreateWithCamera("UI Root", kUiLayer);
    }

    // Makes a 100 by 40 widget under the given parent, or under the root when parent is null. The
    // position is local to that parent. No hit box is added here, so a test that taps the widget
    // has to arrange for that itself.
    template <class T = UITexture>
    T* Widget(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(kUiLayer);
        object->transform().SetParent(parent ? parent : &root->transform(), false);
        object->transform().SetLocalPosition(position);
        T* widget = object->AddComponent<T>();
        widget->SetDimensions(100, 40);
        return widget;
    }

    static Vector2 Screen(float x, float y) { return {640.0f + x, 360.0f + y}; }

    // Press and lift are fed in separate frames, so that the interface handles the press before it
    // sees the lift. On return both have been handled.
    void Tap(Vector2 point) {
        Input::FeedTouch(0, TouchPhase::Began, point);
        Frames(1);
        Input::FeedTouch(0, TouchPhase::Ended, point);
        Frames(1);
    }

    UIRoot* root = nullptr;
};

TEST_F(UiControlsTest, TweenComponentsRunOnRealTimeUnlessToldOtherwise) {
    Time::SetTimeScale(0.0f);
    UITexture* widget = Widget("Banner");
    auto* fade = widget->gameObject().AddComponent<TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->SetDuration(0.5f);
    auto* grow = widget->gameObject().AddComponent<TweenScale>();
    grow->from = Vector3::zero();
    grow->to = {2, 2, 0};
    grow->SetDuration(0.5f);
    // By default these components run on real time; this switch puts the scale tween on game time,
    // which is stopped above.
    grow->SetIgnoreTimeScale(false);
    int finished = 0;
    fade->onFinished().Add(this, [&] { ++finished; });

    // Frames without a step length take a sixtieth of a second. Fifteen of them cover half of the
    // 0.5 s duration, and the tolerance of 0.05 leaves room for one frame more or less, which is
    // 0.033.
    Frames(15);  // a quarter of a second of real time
    EXPECT_NEAR(widget->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(widget->transform().localScale(), Vector3::zero());  // game time stands still
    // Together 45 frames, or 0.75 s, which is well past the end. The component must have switched
    // itself off and reported the end once, not in every frame after it.
    Frames(30);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(finished, 1);
    // The listener refers to a local counter, so it is taken off before the test returns. The
    // other tests do the same with theirs.
    fade->onFinished().Remove(this);
}

TEST_F(UiControlsTest, TweensResetPlayBackAndStartAsAGroup) {
    UITexture* widget = Widget("Row");
    auto* move = widget->gameObject().AddComponent<TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, 0, 0};
    move->SetDuration(1.0f);
    move->SetTweenGroup(3);
    move->SetEase(Ease::InBounce);
    auto* other = widget->gameObject().AddComponent<TweenRotation>();
    other->from = {0, 0, 0};
    other->to = {0, 0, 360};
    other->SetTweenGroup(4);
    // One and a half seconds, so the move of one second has surely ended, on exactly 100 even with
    // a bouncing curve.
    Frames(90);
    EXPECT_EQ(widget->transform().localPosition(), (Vector3{100, 0, 0}));

    move->PlayReverse();
    Frames(90);
    EXPECT_EQ(widget->transform().localPosition(), Vector3::zero());

    // Switched off by hand so that the group call has something to leave alone: this tween is in
    // group 4, and only group 3 is played.
    other->SetEnabled(false);
    // The call is given the root, not the widget, so it has to find the tweens among the objects
    // below it.
    UITweener::PlayGroup(root->gameObject(), 3);
    EXPECT_TRUE(move->enabled());
    EXPECT_FALSE(other->enabled());
    EXPECT_FLOAT_EQ(move->tweenFactor(), 0.0f);
    // Half of the duration. The bounce gives about 0.234 at 0.5, so x is near 23, where a linear
    // tween would stand at 50.
    Frames(30);
    // Bounce-in stays near the start for the first half.
    EXPECT_LT(widget->transform().localPosition().x, 25.0f);

    // A delay of t - duration starts a tween t seconds in.
    move->SetDelay(-0.75f);
    // The tween is half way through from the group play. Resetting drops that progress, so the
    // delay counts from a fresh start.
    move->ResetToBeginning();
    move->PlayForward();
    Frames(1);
    // A delay of -0.75 s counts as 0.75 s already run, which is a factor of 0.75 at a duration of
    // one second. The frame just run may add a sixtieth, about 0.017, and the tolerance covers it.
    EXPECT_NEAR(move->tweenFactor(), 0.75f, 0.02f);
}

TEST_F(UiControlsTest, AlphaTweenCanSetEveryWidgetBelowIt) {
    UITexture* parent = Widget("Promo");
    UITexture* child = Widget("Icon", {}, &parent->transform());
    auto* fade = TweenAlpha::Begin(parent->gameObject(), 0.1f, 0.25f);
    // Set after Begin but before the first frame, which is early enough for the child to follow.
    // Ten frames are about 0.17 s and pass the duration of 0.1 s.
    fade->isEffectAll = true;
    Frames(10);
    EXPECT_FLOAT_EQ(parent->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(child->alpha(), 0.25f);
}

TEST_F(UiControlsTest, ASliderTellsItsValueOnceAtStartAndThenOnEachChange) {
    UISprite* track = Widget<UISprite>("Slider");
    track->AddHitBox();
    track->SetDimensions(200, 20);
    auto* slider = track->gameObject().AddComponent<UISlider>();
    UISprite* fill = Widget<UISprite>("Fore", {-100, 0, 0}, &track->transform());
    // The fill must grow from the left edge of the track, so its pivot goes there. Changing the
    // pivot keeps the widget where it is on screen and shifts its position instead, which is why
    // the position is set to -100 again on the next line.
    fill->SetPivot(UIPivot::Left);
    fill->transform().SetLocalPosition({-100, 0, 0});
    fill->SetDimensions(200, 20);
    slider->SetForeground(fill);
    slider->SetValue(0.5f);
    std::vector<float> heard;
    // The value was set before anyone listened. The listener still hears it, once, in the first
    // frame.
    slider->onChange().Add(this, [&](float v) { heard.push_back(v); });
    Frames(1);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    EXPECT_EQ(fill->width(), 100);

    // A press at three quarters of the track sets the value there.
    Tap(Screen(50, 0));
    // Stops the test here if the count is wrong, since the next line reads the second entry.
    // Lifting the finger at the same place must not report the value again. The track runs from
    // -100 to 100, so a press at 50 is 150 / 200 = 0.75, and the fill becomes 150 wide.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1], 0.75f, 0.01f);
    EXPECT_EQ(fill->width(), 150);

    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
    slider->SetNumberOfSteps(5);
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->onChange().Remove(this);
}

TEST_F(UiControlsTest, AButtonsDisabledLookIsApartFromBeingClickable) {
    UITexture* face = Widget("BtnClaim");
    face->SetColor(Color::white());
    auto* button = face->gameObject().AddComponent<UIButton>();
    button->SetClickable(true);
    int clicks = 0;
    button->onClick().Add(this, [&] { ++clicks; });
    Frames(1);

    // Changes the colour at once and nothing else: clicks still arrive.
    button->SetDisabledLook(true);
    EXPECT_EQ(face->color(), button->disabledColor);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);  // looks disabled, still clickable

    button->SetIsEnabled(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isClickable());

    // The face gets back the white it had before, not the disabled colour it wore when it was
    // switched off.
    button->SetIsEnabled(true);
    EXPECT_EQ(face->color(), Color::white());
    Input::FeedTouch(0, TouchPhase::Began, Screen(0, 0));
    // The colour moves to the pressed one gradually, so the finger is held for half a second
    // before it is compared.
    Frames(30);
    EXPECT_EQ(face->color(), button->pressedColor);  // eased there while held
    Input::FeedTouch(0, TouchPhase::Ended, Screen(0, 0));
    Frames(1);
    EXPECT_EQ(clicks, 2);
    button->onClick().Remove(this);
}

TEST_F(UiControlsTest, TogglesOfAGroupKeepOneOn) {
    std::vector<UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Boxes are 100 wide and 150 apart, so they do not overlap and a tap at x = 150 meets only
        // the second one.
        UITexture* box = Widget("Type" + std::to_string(i + 1), {static_cast<float>(i * 150), 0, 0});
        box->AddHitBox();
        auto* toggle = box->gameObject().AddComponent<UIToggle>();
        toggle->SetGroup(7);
        toggle->SetCheckmark(Widget("Check", {}, &box->transform()));
        toggles.push_back(toggle);
    }
    toggles[0]->SetValue(true);
    Frames(1);
    Tap(Screen(150, 0));
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[1]->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(7), toggles[1]);
    // The checkmark shows the state through its alpha, 0 for off and 1 for on.
    EXPECT_FLOAT_EQ(toggles[0]->checkmark()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(toggles[1]->checkmark()->alpha(), 1.0f);
    Tap(Screen(150, 0));
    EXPECT_TRUE(toggles[1]->value());  // the one on stays on
}

TEST_F(UiControlsTest, AGridPlacesItsChildrenInCells) {
    auto* gridObject = GameObject::Create("Grid");
    gridObject->transform().SetParent(&root->transform(), false);
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 113;
    grid->maxPerLine = 2;
    std::vector<Transform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Widget("Cell" + std::to_string(i), {0, 0, -50}, &gridObject->transform())->transform());
    }
    // An inactive child takes up no cell. Cells 0, 2, 3 and 4 therefore fill the slots in order,
    // and cell 3, as the third, begins the second row at y = -113.
    cells[1]->gameObject().SetActive(false);
    grid->Reposition();
    // Only x and y are laid out; the depth of -50 that the children came with is kept.
    EXPECT_EQ(cells[0]->localPosition(), (Vector3{0, 0, -50}));
    EXPECT_EQ(cells[2]->localPosition(), (Vector3{100, 0, -50}));
    EXPECT_EQ(cells[3]->localPosition(), (Vector3{0, -113, -50}));
    EXPECT_EQ(cells[4]->localPosition(), (Vector3{100, -113, -50}));
}

TEST_F(UiControlsTest, AScrollViewDragsItsContentAndItsScrollBarFollows) {
    auto* viewObject = GameObject::Create("List");
    viewObject->SetLayer(kUiLayer);
    viewObject->transform().SetParent(&root->transform(), false);
    auto* panel = viewObject->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::HardClip);
    panel->SetClipRange({0, 0, 200, 100});
    auto* view = viewObject->AddComponent<UIScrollView>();
    view->SetMovement(UIScrollView::Movement::Horizontal);
    auto* barObject = GameObject::Create("Bar");
    auto* bar = barObject->AddComponent<UIScrollBar>();
    view->SetHorizontalScrollBar(bar);
    for (int i = 0; i < 6; ++i) {
        // Centres from -50 to 450 and a width of 100 give content 600 wide, against a view of 200.
        UITexture* row = Widget("Item" + std::to_string(i), {-50.0f + i * 100.0f, 0, 0}, &viewObject->transform());
        row->AddHitBox();
        // Passes drags on the row to the scroll view, which it is not handed here; without it the
        // rows would take the touch themselves.
        row->gameObject().AddComponent<UIDragScrollView>();
    }
    Frames(1);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    // Content spans -100..500: 400 units hidden. Drag 200 pixels left on a row.
    Input::FeedTouch(0, TouchPhase::Began, Screen(0, 0));
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Moved, Screen(-200, 0));
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Ended, Screen(-200, 0));
    Frames(1);
    EXPECT_NEAR(viewObject->transform().localPosition().x, -200.0f, 0.01f);
    // The bar tells the share of the hidden part that has been scrolled, 200 / 400, while its size
    // is the visible share of the content, 200 / 600.
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    EXPECT_NEAR(bar->barSize(), 200.0f / 600.0f, 0.01f);
    // The panel itself moved 200 to the left, so its clip region has to move 200 to the right in
    // the panel's own units.
    EXPECT_NEAR(panel->clipRect().center().x, 200.0f, 0.01f);  // the region stays on screen

    // The link works in both directions: setting the bar moves the view by all 400 hidden units,
    // without a frame in between.
    bar->SetValue(1.0f);
    EXPECT_NEAR(viewObject->transform().localPosition().x, -400.0f, 0.01f);
    // With moving switched off, a drag of 100 changes nothing; otherwise the view would leave
    // -400.
    view->SetEnableMove(false);
    view->Drag({100, 0});
    EXPECT_NEAR(viewObject->transform().localPosition().x, -400.0f, 0.01f);
}

TEST_F(UiControlsTest, ATextFieldTakesTypedTextWhileSelected) {
    UITexture* field = Widget("GiftCode");
    field->AddHitBox();
    auto* input = field->gameObject().AddComponent<UIInput>();
    input->defaultText = "Enter code";
    input->characterLimit = 8;
    UILabel* label = Widget<UILabel>("Text", {}, &field->transform());
    input->SetLabel(label);
    std::string submitted;
    input->onSubmit().Add(this, [&](const std::string& text) { submitted = text; });
    Frames(1);
    EXPECT_EQ(label->text(), "Enter code");

    // Typed while the field is not selected. The text is dropped, not saved up, as the value after
    // the selection below shows.
    Input::FeedText("ignored");
    Frames(1);
    EXPECT_EQ(input->value(), "");

    Tap(Screen(0, 0));
    EXPECT_TRUE(input->isSelected());
    // Eleven characters against a limit of eight: the last three are cut off and the rest is kept.
    Input::FeedText("ABCD1234XYZ");
    Frames(1);
    EXPECT_EQ(input->value(), "ABCD1234");
    Input::FeedKey(KeyCode::Backspace, true);
    Frames(1);
    Input::FeedKey(KeyCode::Backspace, false);
    // Return submits the text as it stands and also ends the selection; the label then shows the
    // value, not the default text.
    Input::FeedKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(submitted, "ABCD123");
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(label->text(), "ABCD123");
    input->onSubmit().Remove(this);
}

}  // namespace

namespace {

// A developer screen drawn with the immediate-mode layer.
class CheatScreen : public Behaviour {
public:
    void OnEnable() override {
        // The handler is registered under this component and captures it, so OnDisable has to
        // remove it again under the same key.
        DevGui::AddHandler(this, [this] {
            // A copy, so that centring the text here does not change the shared label style. The
            // window body uses this local by reference and may therefore run only while the
            // handler is running.
            DevGuiStyle style = DevGui::labelStyle();
            style.alignment = TextAlignment::Center;
            DevGui::SetColor({1, 1, 1, 0.8f});
            // The layer hands back the rectangle, moved if the window was dragged. It has to be
            // stored in the member, or the window would jump back at the next pass.
            window = DevGui::Window(0, window, [this, &style](int) {
                DevGui::Label({10, 25, 150, 20}, "Money", style);
                if (DevGui::Button({10, 45, 150, 25}, "++++++")) {
                    ++presses;
                }
                // The slider keeps no value of its own here: it gets the current one and returns
                // the new one.
                volume = DevGui::HorizontalSlider({10, 80, 150, 20}, volume, 0.0f, 1.0f);
            }, "Cheats");
        });
    }
    void OnDisable() override { DevGui::RemoveHandler(this); }

    Rect window{100, 100, 200, 150};
    int presses = 0;
    float volume = 0.5f;
};

class DevGuiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At() turns y around with this height of 720, so the two must agree.
        Screen::SetResolution(1280, 720);
    }
    // Screen points from the top-left, as the layer counts.
    static Vector2 At(float x, float y) { return {x, 720.0f - y}; }
};

TEST_F(DevGuiTest, ButtonsLabelsSlidersAndADraggableWindowAnswerThePointer) {
    auto* screen = GameObject::Create("Cheats")->AddComponent<CheatScreen>();
    Frames(1);
    // The texts come in drawing order, the window title before the contents.
    EXPECT_EQ(DevGui::lastTexts(), (std::vector<std::string>{"Cheats", "Money", "++++++"}));

    // The button sits at (110, 145) to (260, 170).
    Input::FeedMouseButton(0, true, At(150, 155));
    Frames(1);
    Input::FeedMouseButton(0, false, At(150, 155));
    Frames(1);
    EXPECT_EQ(screen->presses, 1);

    // Drag along the slider (110..260 across, 180..200 down) to its three-quarter point.
    Input::FeedMouseButton(0, true, At(120, 190));
    Frames(1);
    // The slider takes its value from the pointer's place, not from how far it moved since the
    // press: (222.5 - 110) / 150 = 0.75, although it was grabbed at 120.
    Input::FeedMouseMove(At(110 + 150 * 0.75f, 190));
    Frames(1);
    Input::FeedMouseButton(0, false, At(110 + 150 * 0.75f, 190));
    Frames(1);
    EXPECT_NEAR(screen->volume, 0.75f, 0.01f);

    // Dragging the window by its title moves it.
    Input::FeedMouseButton(0, true, At(200, 105));
    Frames(1);
    // The pointer goes 60 to the right and 40 down, so the window moves from (100, 100) to (160,
    // 140).
    Input::FeedMouseMove(At(260, 145));
    Frames(1);
    Input::FeedMouseButton(0, false, At(260, 145));
    Frames(1);
    EXPECT_NEAR(screen->window.x, 160.0f, 0.01f);
    EXPECT_NEAR(screen->window.y, 140.0f, 0.01f);
    // The colour set inside the handler stays in force after the pass.
    EXPECT_EQ(DevGui::color(), (Color{1, 1, 1, 0.8f}));
    EXPECT_FALSE(Graphics::lastFrame().overlays.empty());
}

}  // namespace
