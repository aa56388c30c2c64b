/*
 * Merges the geometry of widgets into meshes in panel space and submits them as draw items.
 * CollectDrawItems runs UpdateAll for a new pass or after a widget change, whichever panel is
 * asked first, and UpdateAll builds the enabled panels in depth order so that their render queues
 * follow one another. Build refills changed widgets, and FillDrawCalls remakes the meshes only
 * when something in them differs. The list of enabled panels is shared and is kept by OnEnable and
 * OnDisable.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

std::vector<UIPanel*>& Panels() {
    static std::vector<UIPanel*> panels;
    return panels;
}

// Panels of equal depth are ordered by this number, so the one created earlier draws first.
uint32_t NextOrder() {
    static uint32_t counter = 0;
    return ++counter;
}

const std::shared_ptr<Material>& InterfaceMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Transparent");
        m->SetName("Interface");
        return m;
    }();
    return material;
}

bool NearlyEqual(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // The tolerance hides rounding noise: recomputing an unchanged placement after the panel
        // moved should not trigger a rebuild.
        if (std::abs(a.m[i] - b.m[i]) > 1e-6f) {
            return false;
        }
    }
    return true;
}

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// The part of a convex polygon on the inner side of one edge of the clip rectangle.
void ClipAgainst(std::vector<Vertex>& polygon, int axis, float limit, bool keepBelow) {
    // Walks the edges in order, keeping inner corners and adding a point where an edge crosses the
    // limit. From x = -2 to x = 2 with limit 0, t is (0 + 2) / 4 = 0.5, and uv and colour are
    // mixed alike. The divisor cannot be 0, because one end is inside and the other is not.
    std::vector<Vertex> out;
    const auto inside = [&](const Vertex& v) {
        const float value = axis == 0 ? v.position.x : v.position.y;
        return keepBelow ? value <= limit : value >= limit;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& current = polygon[i];
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const bool currentIn = inside(current);
        const bool nextIn = inside(next);
        if (currentIn) {
            out.push_back(current);
        }
        if (currentIn != nextIn) {
            const float a = axis == 0 ? current.position.x : current.position.y;
            const float b = axis == 0 ? next.position.x : next.position.y;
            out.push_back(Mix(current, next, (limit - a) / (b - a)));
        }
    }
    polygon.swap(out);
}

struct MeshArrays {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;

    void Add(const Vertex& v) {
        positions.push_back(v.position);
        uvs.push_back(v.uv);
        colors.push_back(v.color);
    }
    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
    }
};

}  // namespace

// Sorted into a kept buffer, so building a frame allocates nothing; orders are unique, so the
// sort needs no stability.
const std::vector<UIPanel*>& UIPanel::SortedPanels() {
    // The next call overwrites this buffer, which is why list() hands out a copy.
    static std::vector<UIPanel*> sorted;
    sorted.assign(Panels().begin(), Panels().end());
    std::sort(sorted.begin(), sorted.end(), [](const UIPanel* a, const UIPanel* b) {
        return a->panelDepth != b->panelDepth ? a->panelDepth < b->panelDepth : a->order < b->order;
    });
    return sorted;
}

std::vector<UIPanel*> UIPanel::list() { return SortedPanels(); }

const std::vector<UIDrawCall>& UIPanel::drawCalls() const {
    Graphics::CollectFrame();
    return calls;
}

void UIPanel::UpdateAll() {
    // Glyphs rasterised while building may grow the glyph atlas, which moves every glyph's
    // texture coordinates: then the labels built before are built again.
    for (int pass = 0; pass < 3; ++pass) {
        // A pass that leaves the stamp unchanged is the last. Otherwise labels filled under an
        // older stamp report OutOfDate and are refilled in the next pass, with three passes at
        // most.
        const uint64_t glyphsBefore = UILabel::glyphStamp();
        int queue = kFirstRenderQueue;
        for (UIPanel* panel : SortedPanels()) {
            switch (panel->queueMode) {
                // If queue is 3000 and an Automatic panel makes two calls, the next starts at
                // 3002. A StartAt panel at 3100 with three calls moves the count to 3103 for those
                // after it, while an Explicit one leaves the count alone.
                case RenderQueueMode::Automatic: queue += panel->Build(queue); break;
                case RenderQueueMode::StartAt: queue = panel->queueStart + panel->Build(panel->queueStart); break;
                case RenderQueueMode::Explicit: panel->Build(panel->queueStart); break;
            }
        }
        // Uploads the glyphs this pass rasterised, before anything is drawn with them.
        UILabel::glyphTexture();
        if (UILabel::glyphStamp() == glyphsBefore) {
            break;
        }
    }
}

UIPanel::UIPanel() : order(NextOrder()) {}

UIPanel::~UIPanel() = default;

void UIPanel::SetDepth(int value) { panelDepth = value; }

float UIPanel::finalAlpha() const {
    const Transform* parent = transform().parent();
    // The search begins at the parent so that the panel does not find itself. The recursion
    // multiplies up the chain: 0.5 inside 0.5 gives 0.25.
    const UIPanel* above = parent ? parent->gameObject().GetComponentInParent<UIPanel>() : nullptr;
    return panelAlpha * (above ? above->finalAlpha() : 1.0f);
}

void UIPanel::SetClipping(Clipping value) {
    clip = value;
    geometryDirty = true;
}

void UIPanel::SetClipRange(const Vector4& value) {
    range = value;
    // The range matters to the meshes only while clipping. SetClipping always marks them dirty, so
    // a range set while clipping was off still takes effect later.
    geometryDirty = clip != Clipping::None || geometryDirty;
}

void UIPanel::SetClipOffset(const Vector2& value) {
    offset = value;
    geometryDirty = clip != Clipping::None || geometryDirty;
}

Rect UIPanel::clipRect() const {
    // range holds the centre in x, y and the size in z, w: the default 300 by 200 with no offset
    // starts at (-150, -100).
    return {range.x + offset.x - range.z * 0.5f, range.y + offset.y - range.w * 0.5f, range.z, range.w};
}

bool UIPanel::IsVisible(const UIWidget& widget) const {
    if (clip == Clipping::None) {
        return true;
    }
    const Rect area = clipRect();
    // Compares the bounding box of the widget's corners, in panel space, with the clip region.
    // Touching an edge counts as visible, and so may a rotated widget whose box alone overlaps;
    // the triangle clipping then removes what lies outside.
    const Matrix4x4 toPanel = transform().worldToLocalMatrix() * widget.transform().localToWorldMatrix();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector3& corner : widget.localCorners()) {
        const Vector3 p = toPanel.MultiplyPoint3x4(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX >= area.xMin() && minX <= area.xMax() && maxY >= area.yMin() && minY <= area.yMax();
}

void UIPanel::SetRenderQueue(RenderQueueMode mode, int start) {
    queueMode = mode;
    queueStart = start;
}

void UIPanel::Refresh() {
    for (UIWidget* widget : members) {
        widget->MarkAsChanged();
    }
    geometryDirty = true;
}

void UIPanel::AddWidget(UIWidget* widget) {
    // Adding a widget twice keeps one entry, but the order is marked changed either way, which
    // makes the next Build sort and rebuild.
    if (std::find(members.begin(), members.end(), widget) == members.end()) {
        members.push_back(widget);
    }
    orderChanged = true;
}

void UIPanel::RemoveWidget(UIWidget* widget) {
    std::erase(members, widget);
    // Removal keeps the remaining widgets sorted, so only the meshes need rebuilding.
    geometryDirty = true;
}

void UIPanel::OnEnable() {
    UISystem::Activate();
    Panels().push_back(this);
    Graphics::AddDrawable(this);
    geometryDirty = true;
}

void UIPanel::LateUpdate() {
    for (UIWidget* widget : members) {
        if (widget->anchorSide() != UIAnchorSide::None) {
            widget->UpdateAnchor();
        }
    }
}

void UIPanel::OnDisable() {
    std::erase(Panels(), this);
    Graphics::RemoveDrawable(this);
}

void UIPanel::OnDestroy() {
    // Clears each widget's reference back to this panel before the list of them goes.
    for (UIWidget* widget : members) {
        widget->panelRef.Reset();
    }
    members.clear();
}

int UIPanel::Build(int firstQueue) {
    bool rebuild = geometryDirty || orderChanged;
    if (orderChanged) {
        // Creation orders are unique: no stable sort (and its buffer) needed.
        std::sort(members.begin(), members.end(), [](const UIWidget* a, const UIWidget* b) {
            return a->widgetDepth != b->widgetDepth ? a->widgetDepth < b->widgetDepth : a->order < b->order;
        });
        orderChanged = false;
    }
    bool haveInverse = false;
    Matrix4x4 worldToPanel;
    for (UIWidget* widget : members) {
        // OutOfDate catches labels whose own data is unchanged but whose glyphs have moved in the
        // atlas.
        if (widget->geometryChanged || widget->OutOfDate()) {
            widget->geometry.Clear();
            widget->OnFill(widget->geometry);
            widget->geometryChanged = false;
            rebuild = true;
        }
        const uint64_t version = widget->transform().version();
        // The version check is the cheap filter, and the matrix comparison decides. When a panel
        // moves and carries its widgets along, their versions may change while their placement
        // within it does not, so the meshes are kept.
        if (version != widget->placedVersion) {
            widget->placedVersion = version;
            // The inverse is worked out at most once per build, and only if some widget's version
            // changed.
            if (!haveInverse) {
                worldToPanel = transform().worldToLocalMatrix();
                haveInverse = true;
            }
            const Matrix4x4 placed = worldToPanel * widget->transform().localToWorldMatrix();
            if (!NearlyEqual(placed, widget->toPanel)) {
                widget->toPanel = placed;
                rebuild = true;
            }
        }
    }
    if (rebuild) {
        FillDrawCalls();
        geometryDirty = false;
    }
    int index = 0;
    for (UIDrawCall& call : calls) {
        // Queues are assigned on every build, even without new meshes, because panels drawn
        // earlier may now use more or fewer of them. Explicit gives all calls the same queue.
        call.renderQueue = queueMode == RenderQueueMode::Explicit ? queueStart : firstQueue + index;
        ++index;
    }
    return queueMode == RenderQueueMode::Explicit ? 0 : static_cast<int>(calls.size());
}

void UIPanel::FillDrawCalls() {
    // Meshes of the old calls are set aside for reuse; those left over are released when this
    // vector goes out of scope.
    std::vector<std::shared_ptr<Mesh>> spare;
    for (UIDrawCall& call : calls) {
        spare.push_back(std::move(call.mesh));
    }
    calls.clear();
    const bool clipped = clip != Clipping::None;
    const Rect area = clipRect();
    MeshArrays arrays;
    std::vector<UIWidget*> drawnByCall;
    // Writes the collected arrays into the last call's mesh and empties them for the next. It must
    // run before a new call is pushed and once after the loop, or the last call would have no
    // mesh.
    const auto finish = [&] {
        if (calls.empty()) {
            return;
        }
        UIDrawCall& call = calls.back();
        if (!call.mesh) {
            if (spare.empty()) {
                call.mesh = Mesh::Create("UIDrawCall");
            } else {
                call.mesh = std::move(spare.back());
                spare.pop_back();
            }
        }
        call.mesh->Clear();
        call.mesh->SetVertices(arrays.positions);
        call.mesh->SetUV(arrays.uvs);
        call.mesh->SetColors(arrays.colors);
        call.mesh->SetTriangles(arrays.indices);
        call.mesh->RecalculateBounds();
        call.triangleCount = static_cast<int>(arrays.indices.size() / 3);
        arrays.Clear();
    };

    std::vector<Vertex> polygon;
    for (UIWidget* widget : members) {
        // Stays -1 for a widget that is skipped below.
        widget->drawCallIndex = -1;
        const UIGeometry& g = widget->geometry;
        if (g.empty() || !widget->isVisible() || (clipped && !IsVisible(*widget))) {
            continue;
        }
        const Texture2D* texture = widget->mainTexture();
        // Only neighbours in depth order can share a call, since merging across another texture
        // would change what covers what: textures A, A, B, A make three calls.
        if (calls.empty() || calls.back().texture != texture) {
            finish();
            calls.push_back({});
            calls.back().texture = texture;
        }
        ++calls.back().widgetCount;
        widget->drawCallIndex = static_cast<int>(calls.size()) - 1;
        const Matrix4x4& toPanel = widget->toPanel;
        for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            polygon.clear();
            for (int k = 0; k < 3; ++k) {
                const auto v = static_cast<size_t>(g.indices[i + k]);
                polygon.push_back({toPanel.MultiplyPoint3x4(g.positions[v]), g.uvs[v], g.colors[v]});
            }
            if (clipped) {
                ClipAgainst(polygon, 0, area.xMin(), false);
                if (!polygon.empty()) ClipAgainst(polygon, 0, area.xMax(), true);
                if (!polygon.empty()) ClipAgainst(polygon, 1, area.yMin(), false);
                if (!polygon.empty()) ClipAgainst(polygon, 1, area.yMax(), true);
                // Fewer than three corners left means that the triangle lies outside, so it adds
                // nothing.
                if (polygon.size() < 3) {
                    continue;
                }
            }
            const int base = static_cast<int>(arrays.positions.size());
            for (const Vertex& v : polygon) {
                arrays.Add(v);
            }
            // Splits the polygon into a fan from its first corner, which works because clipping
            // keeps it convex: five corners give (0,1,2), (0,2,3) and (0,3,4).
            for (size_t k = 1; k + 1 < polygon.size(); ++k) {
                arrays.indices.insert(arrays.indices.end(), {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
            }
        }
    }
    finish();
}

void UIPanel::CollectDrawItems(DrawList& list) {
    static uint64_t builtPass = 0;
    static uint64_t builtChanges = 0;
    // Both values are static, so the first panel asked in a pass builds for all of them.
    if (builtPass != list.pass() || builtChanges != UIWidget::changes()) {
        builtPass = list.pass();
        UpdateAll();
        // Read again after building, because labels may resize themselves while being filled; a
        // count taken earlier would make the next panel build everything again.
        builtChanges = UIWidget::changes();
    }
    // Tested after the build, since a panel this camera does not show may still be the one that
    // triggers it for the others.
    if ((list.camera().cullingMask() & (1 << gameObject().layer())) == 0) {
        return;
    }
    // Vertices are in panel space, so moving the panel changes only this matrix, and changing its
    // alpha only the tint; neither needs new meshes.
    const Matrix4x4& model = transform().localToWorldMatrix();
    const Color tint{1.0f, 1.0f, 1.0f, finalAlpha()};
    for (const UIDrawCall& call : calls) {
        // A call whose triangles were all clipped away still holds its queue number but draws
        // nothing.
        if (call.triangleCount == 0) {
            continue;
        }
        DrawItem item;
        item.mesh = call.mesh.get();
        item.material = InterfaceMaterial().get();
        item.model = model;
        item.mainTexture = call.texture ? call.texture : Texture2D::white().get();
        item.tint = tint;
        item.source = this;
        item.renderQueue = call.renderQueue;
        list.Add(item, model.MultiplyPoint3x4(call.mesh->bounds().center));
    }
}

}  // namespace engine
