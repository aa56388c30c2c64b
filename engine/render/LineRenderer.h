#pragma once
// A line through points, as a strip facing the camera, its width and colour blended from the
// first point to the last.

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Throws std::out_of_range past the count.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    const std::vector<Vector3>& GetPositions() const { return positions; }

    // World points, or points in the object's space.
    bool useWorldSpace() const { return worldSpace; }
    void SetUseWorldSpace(bool value) { worldSpace = value; }
    bool loop() const { return closed; }
    void SetLoop(bool value) { closed = value; }
    float startWidth() const { return widthStart; }
    void SetStartWidth(float value) { widthStart = value; }
    float endWidth() const { return widthEnd; }
    void SetEndWidth(float value) { widthEnd = value; }
    float widthMultiplier() const { return widthScale; }
    void SetWidthMultiplier(float value) { widthScale = value; }
    const Color& startColor() const { return colorStart; }
    void SetStartColor(const Color& value) { colorStart = value; }
    const Color& endColor() const { return colorEnd; }
    void SetEndColor(const Color& value) { colorEnd = value; }

    // An unlit white material blended by alpha.
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    void AppendDrawItems(DrawList& list) override;

private:
    std::vector<Vector3> positions;
    bool worldSpace = true;
    bool closed = false;
    float widthStart = 1.0f;
    float widthEnd = 1.0f;
    float widthScale = 1.0f;
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    std::vector<RibbonPoint> strip;
    Mesh geometry{"Line"};
};

}  // namespace engine
