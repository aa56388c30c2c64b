/*
 * Rebuilds a mesh as a flat strip along a list of points. Each point is pushed half its width to
 * either side, at right angles to both the path and the direction to the camera. The old contents
 * are cleared first, so fewer than two points leave the strip empty.
 */
#include "engine/render/Ribbon.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

void BuildRibbon(Mesh& mesh, const std::vector<RibbonPoint>& points, const CameraDraw& camera, bool loop) {
    auto& vertices = mesh.EditVertices();
    auto& uvs = mesh.EditUV();
    auto& colors = mesh.EditColors();
    auto& indices = mesh.EditTriangles(0);
    vertices.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    const size_t count = points.size();
    if (count < 2) {
        return;
    }
    const Vector3 viewForward = camera.camera->transform().forward();
    const bool orthographic = camera.camera->orthographic();
    for (size_t i = 0; i < count; ++i) {
        const RibbonPoint& point = points[i];
        const bool wraps = loop && count > 2;
        // An end of an open strip stands in for its own missing neighbour, so its direction comes
        // from its single segment; a loop of three or more wraps around instead.
        const Vector3& previous = i > 0 ? points[i - 1].position : (wraps ? points[count - 1].position : point.position);
        const Vector3& next = i + 1 < count ? points[i + 1].position : (wraps ? points[0].position : point.position);
        const Vector3 along = (next - previous).normalized();
        const Vector3 toCamera = orthographic ? -viewForward : camera.position - point.position;
        const Vector3 side = Vector3::Cross(along, toCamera).normalized() * (point.width * 0.5f);
        vertices.push_back(point.position - side);
        vertices.push_back(point.position + side);
        uvs.push_back({point.u, 0.0f});
        uvs.push_back({point.u, 1.0f});
        colors.push_back(point.color);
        colors.push_back(point.color);
    }
    // Four points make 3 segments, or 4 when looped; the last then has a = 6 and b = 0, reusing
    // the first point's vertices.
    const size_t segments = loop && count > 2 ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        const int a = static_cast<int>(i * 2);
        const int b = static_cast<int>(((i + 1) % count) * 2);
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

}  // namespace engine
