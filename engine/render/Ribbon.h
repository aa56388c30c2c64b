#pragma once
// A strip through points that turns to face the camera: the shape of lines and trails.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Mesh;
struct CameraDraw;

struct RibbonPoint {
    Vector3 position;  // world space
    float width = 1.0f;
    Color color = Color::white();
    float u = 0.0f;  // texture coordinate along the strip
};

// Two vertices a point, two triangles between neighbours; a loop joins the last to the first.
void BuildRibbon(Mesh& mesh, const std::vector<RibbonPoint>& points, const CameraDraw& camera, bool loop);

}  // namespace engine
