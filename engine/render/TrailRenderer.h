#pragma once
// A trail left behind by a moving object: a point every minVertexDistance, each living
// `time` seconds of game time, drawn as a strip from the object (start width and colour) to
// the oldest point (end width and colour).

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace engine {

class TrailRenderer : public Renderer, public FrameSimulation {
public:
    TrailRenderer();

    // Seconds a point lasts.
    float time() const { return lifetime; }
    void SetTime(float seconds) { lifetime = seconds; }
    float minVertexDistance() const { return spacing; }
    void SetMinVertexDistance(float value) { spacing = value; }
    bool emitting() const { return isEmitting; }
    void SetEmitting(bool value) { isEmitting = value; }
    float startWidth() const { return widthStart; }
    void SetStartWidth(float value) { widthStart = value; }
    float endWidth() const { return widthEnd; }
    void SetEndWidth(float value) { widthEnd = value; }
    const Color& startColor() const { return colorStart; }
    void SetStartColor(const Color& value) { colorStart = value; }
    const Color& endColor() const { return colorEnd; }
    void SetEndColor(const Color& value) { colorEnd = value; }

    // The points left so far, oldest first.
    int positionCount() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }

    void OnEnable() override;
    void OnDisable() override;
    void Simulate(float scaledSeconds, float unscaledSeconds) override;

protected:
    void AppendDrawItems(DrawList& list) override;

private:
    struct TrailPoint {
        Vector3 position;
        float age = 0.0f;
    };

    float lifetime = 5.0f;
    float spacing = 0.1f;
    bool isEmitting = true;
    float widthStart = 1.0f;
    float widthEnd = 0.0f;
    Color colorStart = Color::white();
    Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<TrailPoint> points;
    std::vector<RibbonPoint> strip;
    Mesh geometry{"Trail"};
};

}  // namespace engine
