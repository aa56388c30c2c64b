/*
 * Turns stored points into a camera-facing ribbon when draw items are collected. The points become
 * world-space strip points with blended width and colour, BuildRibbon fills the mesh from them,
 * and AddMeshItems gets the result. Strip and mesh are members, reused between calls.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Transparent");
        made->SetName("Default-Line");
        return made;
    }();
    return material;
}

LineRenderer::LineRenderer() { SetSharedMaterial(DefaultMaterial()); }

// A negative count is taken as 0; shrinking keeps the first points.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("LineRenderer: no position " + std::to_string(index));
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("LineRenderer: no position " + std::to_string(index));
    }
    positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::AppendDrawItems(DrawList& list) {
    // From two points on, last is at least 1, so t never divides by zero.
    if (positions.size() < 2) {
        return;
    }
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    strip.clear();
    const float last = static_cast<float>(positions.size() - 1);
    Vector3 center;
    for (size_t i = 0; i < positions.size(); ++i) {
        // Blends by index, not by distance: of 5 points, the second gets t = 1 / 4 = 0.25.
        const float t = static_cast<float>(i) / last;
        const Vector3 world = worldSpace ? positions[i] : toWorld.MultiplyPoint3x4(positions[i]);
        strip.push_back({world, Mathf::Lerp(widthStart, widthEnd, t) * widthScale, Color::Lerp(colorStart, colorEnd, t), t});
        center += world;
    }
    BuildRibbon(geometry, strip, list.cameraDraw(), closed);
    // The strip is already in world space, hence the identity matrix.
    AddMeshItems(list, geometry, Matrix4x4::identity(), center / static_cast<float>(positions.size()));
}

}  // namespace engine
