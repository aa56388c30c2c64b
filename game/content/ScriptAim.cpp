// The `aim` step of scripted runs: until `aim off`, each frame turns the player's view at the
// head of the nearest live zombie or at a point, as a finger would, within the scene's limits.

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/input/Script.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "game/content/ScriptCommands.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"

namespace holdout::content {

namespace {

using Arguments = std::vector<std::string>;
using engine::Vector3;

// Without a head volume, a zombie's head is this far above its feet.
constexpr float kHeadHeight = 1.6f;

struct Aim {
    enum class Mode { Off, Zombie, Point } mode = Mode::Off;
    Vector3 point;
};

Aim& State() {
    static Aim aim;
    return aim;
}

std::optional<Vector3> ReadPoint(const Arguments& words) {
    if (words.size() != 3) {
        return std::nullopt;
    }
    Vector3 point;
    float* axes[] = {&point.x, &point.y, &point.z};
    for (size_t i = 0; i < 3; ++i) {
        if (!engine::text::TryParseFloat(words[i], *axes[i]) || !std::isfinite(*axes[i])) {
            return std::nullopt;
        }
    }
    return point;
}

void Check(const Arguments& words) {
    const bool word = words.size() == 1 && (words[0] == "zombie" || words[0] == "off");
    if (!word && !ReadPoint(words)) {
        throw std::runtime_error("needs zombie, a point X Y Z, or off");
    }
}

Vector3 HeadOf(ZombieBase& zombie) {
    if (zombie.headCollider) {
        return zombie.headCollider->transform().position();
    }
    return zombie.transform().position() + Vector3::up() * kHeadHeight;
}

// The nearest by its head volume's place, which follows the body's clip: a zombie bending or
// crawling is chosen where its head is, not where a standing one's would be.
std::optional<Vector3> NearestZombieHead(const Vector3& eye) {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->zombilePool) {
        return std::nullopt;
    }
    std::optional<Vector3> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (ZombieBase* zombie : hub->zombilePool->Zombies()) {
        // Instances made in advance wait, live, at the hidden place until their release.
        if (!zombie || !zombie->isStartedAction || zombie->isDead() || !zombie->gameObject().activeInHierarchy()) {
            continue;
        }
        const Vector3 head = HeadOf(*zombie);
        const float distance = Vector3::Distance(eye, head);
        if (distance < nearest) {
            nearest = distance;
            best = head;
        }
    }
    return best;
}

// Turns the view's target at the point, as the finger's turning does: yaw and look-up clamped
// to the scene's limits.
void TurnAt(PlayerController& player, const Vector3& eye, const Vector3& target) {
    const Vector3 to = target - eye;
    if (to.sqrMagnitude() < 1e-6f) {
        return;
    }
    float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    const float pitch = std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * engine::Mathf::Rad2Deg;
    player.rotationX = engine::Mathf::Clamp(yaw, player.minimumX, player.maximumX);
    player.rotationY = engine::Mathf::Clamp(pitch, player.minimumY, player.maximumY);
    player.destinationRot = engine::Quaternion::Euler(-player.rotationY, player.rotationX, 0.0f);
}

void Step() {
    const Aim& aim = State();
    if (aim.mode == Aim::Mode::Off) {
        return;
    }
    KvSystem* hub = KvSystem::FindInstance();
    PlayerController* player = hub ? hub->player.Get() : nullptr;
    if (!player || !player->canBeRotated || player->pow || player->AlreadyDead()) {
        return;
    }
    const Vector3 eye = player->mainCamera ? player->mainCamera->transform().position() : player->transform().position();
    const std::optional<Vector3> target = aim.mode == Aim::Mode::Point ? std::optional<Vector3>(aim.point)
                                                                       : NearestZombieHead(eye);
    if (target) {
        TurnAt(*player, eye, *target);
    }
}

void Run(const Arguments& words) {
    Aim& aim = State();
    if (words[0] == "off") {
        aim.mode = Aim::Mode::Off;
        return;
    }
    if (words[0] == "zombie") {
        aim.mode = Aim::Mode::Zombie;
    } else {
        aim.mode = Aim::Mode::Point;
        aim.point = *ReadPoint(words);
    }
    engine::Application::AddHook(engine::FramePhase::FrameStart, "ScriptAim", Step);
    engine::Application::AddHook(engine::FramePhase::Reset, "ScriptAim", [] { State() = {}; });
}

}  // namespace

void RegisterScriptVerbs() { engine::Script::SetVerb("aim", Check, Run); }

}  // namespace holdout::content
