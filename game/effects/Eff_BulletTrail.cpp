/*
 * Fires a tracer by aiming the object at the target and setting the emitter's speed, lifetime,
 * size and stretch before emitting a single particle. The start values must be in place first,
 * because a particle takes them when it is emitted.
 */
#include "game/effects/Eff_BulletTrail.h"

#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace holdout {

void Eff_BulletTrail::Start() {
    if (trail) {
        trailRenderer = trail->GetComponent<engine::ParticleSystemRenderer>();
    }
}

void Eff_BulletTrail::Emit(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize,
                           bool isMinigun) {
    transform().LookAt(target);
    trail->SetStartSpeed(bulletSpeed);
    // Written into a buffer on the stack: a tracer a shot builds no text.
    char line[64] = "子弹的速度是:";
    const size_t prefix = std::char_traits<char>::length(line);
    const auto written = std::to_chars(line + prefix, line + sizeof(line), bulletSpeed);
    // to_chars writes no terminator, so the view's length comes from the end pointer.
    engine::Log::Debug(std::string_view(line, static_cast<size_t>(written.ptr - line)));
    // Travel time ends the flight at the target: 30 units at 60 per second live 0.5 s.
    trail->SetStartLifetime(routeLength / bulletSpeed);
    trail->SetStartSize(trailSize);
    if (!trailRenderer) {
        trailRenderer = trail->GetComponent<engine::ParticleSystemRenderer>();
    }
    if (trailRenderer) {
        // A size of 0.02 gives a scale of 7.
        trailRenderer->SetLengthScale(trailSize * kLengthPerSize + 1.0f);
    }
    trail->Emit(1);
    if (isMinigun) {
        minigunTrail->Play();
    }
}

}  // namespace holdout
