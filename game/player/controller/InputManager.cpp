/*
 * Reads touches, or failing those the axes, once a frame and passes the movement to
 * PlayerController::UpdateCamera. Touch goes first, and the axes are read only when no finger
 * steered. oldPos carries the finger's position from one frame to the next, with zero meaning that
 * there is no earlier position to measure from.
 */
#include "game/player/controller/InputManager.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
// A desktop axis at full tilt turns as a finger moving this many pixels a frame.
constexpr float kAxisPixels = 2.0f;
}  // namespace

void InputManager::Start() {
    Input::ResetInputAxes();
    smoothType = SmoothType::SMOOTH_TYPE_1;
    if (!player) {
        player = engine::GameObject::Find("Player");
    }
}

bool InputManager::IsSteering() const {
    // No hub means no steering, while a missing loading manager counts as loading finished.
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || hub->gameCurState != GameState::GAME_STATE_ACTION_PHRASE) {
        return false;
    }
    LoadingManager* loading = LoadingManager::FindInstance();
    return !loading || loading->IsFinished();
}

void InputManager::LateUpdate() {
    if (!IsSteering()) {
        return;
    }
    if (SteerByTouch()) {
        return;
    }
    SteerByAxes();
}

bool InputManager::SteerByTouch() {
    const std::vector<engine::Touch>& touches = Input::touches();
    if (touches.empty()) {
        oldPos = Vector2::zero();
        return false;
    }
    for (const engine::Touch& touch : touches) {
        if (touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended) {
            // Without this reset the next finger would be measured from where the last one lifted,
            // and the view would jump.
            oldPos = Vector2::zero();
        }
    }
    const float halfWidth = static_cast<float>(engine::Screen::width() / 2);
    for (const engine::Touch& touch : touches) {
        // The first moved touch on the left half, in list order, steers; resting touches and those
        // on the right half are passed over.
        if (touch.phase != TouchPhase::Moved || touch.position.x < 0.0f || touch.position.x > halfWidth) {
            continue;
        }
        curPos = touch.position;
        // The first movement only records the position. With oldPos at zero, a touch at (300, 200)
        // turns nothing; at (306, 203) in the next frame it turns by (6, 3).
        const Vector2 delta = oldPos != Vector2::zero() ? curPos - oldPos : Vector2::zero();
        oldPos = curPos;
        if (delta != Vector2::zero()) {
            Turn(delta);
        }
        // True even when the delta was zero, so the axes do not add a turn in the same frame.
        return true;
    }
    return false;
}

void InputManager::SteerByAxes() {
    const float horizontal = Input::GetAxis("Horizontal");
    const float vertical = Input::GetAxis("Vertical");
    if (horizontal == 0.0f && vertical == 0.0f) {
        return;
    }
    // One axis at full tilt gives 2 pixels, which is not above PlayerController's steady limit;
    // both together give about 2.8 and cost accuracy.
    const Vector2 delta(kAxisPixels * horizontal, kAxisPixels * vertical);
    if (delta != Vector2::zero()) {
        Turn(delta);
    }
}

void InputManager::Turn(Vector2 delta) {
    if (!player) {
        return;
    }
    if (auto* controller = player->GetComponent<PlayerController>()) {
        controller->UpdateCamera(delta, smoothType);
    }
}

}  // namespace holdout
