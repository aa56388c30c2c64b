#pragma once
// The top of an interface: it scales its object so that one local unit is one pixel of the
// virtual resolution and the screen's height is two world units, which an orthographic
// camera of size 1 at the root shows whole.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class UICamera;

class UIRoot : public Behaviour {
public:
    enum class Scaling {
        PixelPerfect,  // one unit is one screen pixel (within the height limits)
        FixedSize,     // the virtual height is manualHeight whatever the screen
    };

    // A root with its interface camera, drawing and taking touches for the given layer.
    static UIRoot* CreateWithCamera(const std::string& name = "UI Root", int layer = 0);
    static const std::vector<UIRoot*>& list();
    // The root of an object's interface, or none.
    static UIRoot* Of(const Transform& transform);

    Scaling scalingStyle() const { return scaling; }
    void SetScalingStyle(Scaling value);
    int manualHeight() const { return fixedHeight; }
    void SetManualHeight(int value);
    int minimumHeight() const { return minHeight; }
    int maximumHeight() const { return maxHeight; }
    void SetHeightLimits(int minimum, int maximum);

    // The virtual height the screen shows, in units.
    int activeHeight() const;
    // The virtual screen in units (width from the screen's aspect).
    Vector2 virtualSize() const;
    // Units per screen pixel.
    float pixelSizeAdjustment() const;
    // The screen's rectangle in the root's local units, centred on the root.
    Rect screenRect() const;
    void UpdateScale();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Scaling scaling = Scaling::FixedSize;
    int fixedHeight = 720;
    int minHeight = 320;
    int maxHeight = 1536;
};

}  // namespace engine
