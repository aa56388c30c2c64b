/*
 * Records points along the object's path, ages them and draws them as a ribbon. From OnEnable to
 * OnDisable it is registered with Graphics as a simulation. Simulate changes the points, and
 * AppendDrawItems turns them into a fresh strip and mesh. Points are kept in world space, so the
 * trail stays put while the object moves on.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() { SetSharedMaterial(LineRenderer::DefaultMaterial()); }

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Graphics::AddSimulation(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Graphics::RemoveSimulation(this);
}

void TrailRenderer::Simulate(float scaledSeconds, float unscaledSeconds) {
    // With no game time passing, points neither age nor get added.
    if (scaledSeconds <= 0.0f) {
        return;
    }
    for (TrailPoint& point : points) {
        point.age += scaledSeconds;
    }
    points.erase(std::remove_if(points.begin(), points.end(), [this](const TrailPoint& p) { return p.age >= lifetime; }),
                 points.end());
    const Vector3 here = transform().position();
    // Expired points are gone by now, so an object at rest gets a new point once its last one has
    // run out.
    if (isEmitting && (points.empty() || Vector3::Distance(points.back().position, here) >= spacing)) {
        points.push_back({here, 0.0f});
    }
}

void TrailRenderer::AppendDrawItems(DrawList& list) {
    if (points.empty()) {
        return;
    }
    strip.clear();
    const Vector3 head = transform().position();
    const auto add = [&](const Vector3& position, float age) {
        // With a lifetime of 5, a point aged 2.5 gets t = 0.5, halfway between start and end
        // looks. A lifetime of zero gives the end look.
        const float t = lifetime > 0.0f ? Mathf::Clamp01(age / lifetime) : 1.0f;
        strip.push_back({position, Mathf::Lerp(widthStart, widthEnd, t), Color::Lerp(colorStart, colorEnd, t), t});
    };
    // Oldest first, then the object itself as the newest end.
    for (const TrailPoint& point : points) {
        add(point.position, point.age);
    }
    // An object still at its last point adds no head, which would make a segment of almost no
    // length.
    if (Vector3::Distance(points.back().position, head) > 1e-4f) {
        add(head, 0.0f);
    }
    BuildRibbon(geometry, strip, list.cameraDraw(), false);
    AddMeshItems(list, geometry, Matrix4x4::identity(), head);
}

}  // namespace engine
