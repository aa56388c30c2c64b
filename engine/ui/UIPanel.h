#pragma once
// A panel draws the widgets below it (down to the next panel). Panels draw in order of
// depth, and within a panel widgets in order of depth; consecutive widgets that share a
// texture make one draw call, and every draw call takes the next render queue from 3000 up,
// so that interface and scene items share one drawing order. A panel may clip its widgets
// to a rectangle set from code, and its alpha multiplies theirs.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Mesh;
class Texture2D;
class UIWidget;

struct UIDrawCall {
    std::shared_ptr<Mesh> mesh;
    const Texture2D* texture = nullptr;
    int renderQueue = 3000;
    int widgetCount = 0;
    int triangleCount = 0;
};

class UIPanel : public Behaviour, public Drawable {
public:
    enum class Clipping { None, HardClip };
    enum class RenderQueueMode { Automatic, StartAt, Explicit };
    static constexpr int kFirstRenderQueue = 3000;

    // Enabled panels on active objects, lowest depth first.
    static std::vector<UIPanel*> list();
    // Builds every panel's draw calls for this frame (drawing does it; tests may call it).
    static void UpdateAll();

    UIPanel();
    ~UIPanel() override;

    int depth() const { return panelDepth; }
    void SetDepth(int value);
    float alpha() const { return panelAlpha; }
    void SetAlpha(float value) { panelAlpha = value; }
    // Its alpha times that of the panels above it.
    float finalAlpha() const;

    Clipping clipping() const { return clip; }
    void SetClipping(Clipping value);
    // Centre x, y and size in the panel's local units.
    const Vector4& clipRange() const { return range; }
    void SetClipRange(const Vector4& value);
    // Moves the clip region's centre (scroll views shift it against the panel's movement).
    const Vector2& clipOffset() const { return offset; }
    void SetClipOffset(const Vector2& value);
    // The clip region in local units, or none when not clipping.
    Rect clipRect() const;
    // Whether the widget shows inside the clip region (always when not clipping).
    bool IsVisible(const UIWidget& widget) const;

    RenderQueueMode renderQueueMode() const { return queueMode; }
    int startingRenderQueue() const { return queueStart; }
    void SetRenderQueue(RenderQueueMode mode, int start = kFirstRenderQueue);

    const std::vector<UIWidget*>& widgets() const { return members; }
    // As the last frame built them (asking collects a frame whose drawing skipped them).
    const std::vector<UIDrawCall>& drawCalls() const;
    // The geometry of every widget is built again.
    void Refresh();

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CollectDrawItems(DrawList& list) override;

private:
    friend class UIWidget;
    static const std::vector<UIPanel*>& SortedPanels();
    void AddWidget(UIWidget* widget);
    void RemoveWidget(UIWidget* widget);
    void OnWidgetOrderChanged() { orderChanged = true; }
    // Brings the draw calls up to date; gives the number of render queues used.
    int Build(int firstQueue);
    void FillDrawCalls();

    int panelDepth = 0;
    float panelAlpha = 1.0f;
    Clipping clip = Clipping::None;
    Vector4 range{0.0f, 0.0f, 300.0f, 200.0f};
    Vector2 offset;
    RenderQueueMode queueMode = RenderQueueMode::Automatic;
    int queueStart = kFirstRenderQueue;
    std::vector<UIWidget*> members;
    std::vector<UIDrawCall> calls;
    bool orderChanged = true;
    bool geometryDirty = true;
    uint64_t placedPanelVersion = ~0ull;
    uint32_t order;
};

}  // namespace engine
