/*
 * Runs the registered callbacks while the frame's overlays are collected and turns what they call
 * into overlay quads. One Layer holds all state: CollectOverlays opens the output list, runs the
 * handlers and closes it, and in between the public functions read the pointer, shift rectangles
 * by the current window's origin and append through Fill, which draws nothing at other times. Text
 * is first rendered into a cached white texture, then drawn as one tinted quad. The press position
 * outlives the frame, which ties clicks and drags to where the button went down.
 */
#include "engine/ui/DevGui.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// The owner pointer serves as the key; CollectOverlays reads through it only once life has
// confirmed the object still exists.
struct Handler {
    const Behaviour* owner;
    std::weak_ptr<ObjectLife> life;
    std::function<void()> onGui;
};

// A text drawn once into a texture of its own: white glyphs, tinted when drawn.
struct TextPicture {
    std::shared_ptr<Texture2D> texture;
    Vector2 size;
};

class Layer final : public OverlaySource {
public:
    std::vector<Handler> handlers;
    std::vector<OverlayDraw>* out = nullptr;
    float order = 1000.0f;
    Vector2 origin;  // the window being filled, top-left
    Color tint = Color::white();
    // Where the button last went down, from the top-left. It stays after the release, because
    // Button still compares with it on that frame.
    Vector2 pressAt{-1.0f, -1.0f};
    bool pressed = false;
    bool pressTaken = false;  // a control took this frame's press, so no window drags by it
    std::map<int, Vector2> windowGrab;  // window id -> the pointer's offset in it while dragged
    std::map<std::string, TextPicture> pictures;
    std::vector<std::string> texts;
    std::vector<std::string> lastTexts;
    bool registered = false;

    void CollectOverlays(std::vector<OverlayDraw>& overlays) override {
        out = &overlays;
        order = 1000.0f;
        origin = Vector2::zero();
        texts.clear();
        pressTaken = false;
        if (Input::GetMouseButtonDown(0)) {
            pressAt = Mouse();
            pressed = true;
        }
        // Iterates over a copy, since a callback may add or remove handlers. One added during the
        // pass first runs next frame.
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot) {
            const auto life = handler.life.lock();
            if (life && life->alive && handler.owner->isActiveAndEnabled()) {
                handler.onGui();
            }
        }
        // Cleared after the handlers, so a grab taken by a press that has already ended does not
        // last into the next frame.
        if (!Input::GetMouseButton(0)) {
            pressed = false;
            windowGrab.clear();
        }
        lastTexts = texts;
        out = nullptr;
    }

    // The pointer from the top-left.
    static Vector2 Mouse() {
        const Vector2 p = Input::mousePosition();
        return {p.x, static_cast<float>(Screen::height()) - p.y};
    }
    Rect Place(const Rect& rect) const { return {rect.x + origin.x, rect.y + origin.y, rect.width, rect.height}; }
    void TakePress(const Rect& placed) {
        if (Input::GetMouseButtonDown(0) && placed.Contains(Mouse())) {
            pressTaken = true;
        }
    }

    void Fill(const Rect& topLeftRect, const Color& color, const Texture2D* texture = nullptr) {
        if (!out) {
            return;
        }
        OverlayDraw draw;
        draw.texture = texture;
        draw.color = color * tint;
        // Overlay pixels count from the bottom, so the lower edge is converted: screen height
        // 1080, top 10 and height 20 give 1050.
        draw.pixels = {topLeftRect.x, static_cast<float>(Screen::height()) - topLeftRect.y - topLeftRect.height,
                       topLeftRect.width, topLeftRect.height};
        draw.order = order;
        order += 0.001f;
        out->push_back(draw);
    }

    const TextPicture& Picture(std::string_view text, int size) {
        const std::string key = std::to_string(size) + ":" + std::string(text);
        if (const auto found = pictures.find(key); found != pictures.end()) {
            return found->second;
        }
        if (pictures.size() > 256) {
            pictures.clear();
        }
        Font& font = Font::Default();
        TextLayoutSettings settings;
        settings.fontSize = static_cast<float>(size);
        const TextLayoutResult laid = TextLayout::Lay(font, text, settings);
        // One spare pixel on each side, matched by the + 1 in left and top: a printed width of
        // 30.4 gives 33.
        const int w = std::max(1, static_cast<int>(std::ceil(laid.printedSize.x)) + 2);
        const int h = std::max(1, static_cast<int>(std::ceil(laid.printedSize.y)) + 2);
        std::vector<Color32> pixels(static_cast<size_t>(w) * h, Color32{255, 255, 255, 0});
        for (const LaidGlyph& g : laid.glyphs) {
            const GlyphImage& image = font.RenderGlyph(g.face, g.glyph, size);
            const GlyphAtlas& atlas = font.atlas();
            const int left = static_cast<int>(std::lround(g.x)) + image.left + 1;
            // Layout y grows upwards, so it is negated: g.y -14 with image.top 11 puts the first
            // row at 4.
            const int top = static_cast<int>(std::lround(-g.y)) - image.top + 1;  // rows down from the top
            for (int row = 0; row < image.height; ++row) {
                for (int col = 0; col < image.width; ++col) {
                    const int x = left + col;
                    const int y = top + row;
                    if (x < 0 || y < 0 || x >= w || y >= h) {
                        continue;
                    }
                    const uint8_t coverage = atlas.pixels()[static_cast<size_t>(image.y + row) * atlas.width() + image.x + col];
                    // The texture's rows run from the bottom: with h 20, row 4 from the top is
                    // stored as row 15.
                    Color32& p = pixels[static_cast<size_t>(h - 1 - y) * w + x];
                    // Taking the larger coverage keeps overlapping glyph boxes from erasing each
                    // other.
                    p.a = std::max(p.a, coverage);
                }
            }
        }
        auto texture = std::make_shared<Texture2D>(w, h, std::move(pixels));
        texture->SetWrapMode(TextureWrapMode::Clamp);
        return pictures.emplace(key, TextPicture{std::move(texture), {static_cast<float>(w), static_cast<float>(h)}}).first->second;
    }

    // Expects a rectangle already placed on the screen. The text is recorded even when empty, and
    // window titles come through here too, so lastTexts holds both.
    void Text(const Rect& rect, std::string_view text, const DevGuiStyle& style) {
        texts.emplace_back(text);
        if (style.background.a > 0.0f) {
            Fill(rect, style.background);
        }
        if (text.empty()) {
            return;
        }
        const TextPicture& picture = Picture(text, style.fontSize);
        float x = rect.x;
        if (style.alignment == TextAlignment::Center) {
            x += (rect.width - picture.size.x) * 0.5f;
        } else if (style.alignment == TextAlignment::Right) {
            x += rect.width - picture.size.x;
        }
        const float y = style.middle ? rect.y + (rect.height - picture.size.y) * 0.5f : rect.y;
        Fill({std::round(x), std::round(y), picture.size.x, picture.size.y}, style.textColor, picture.texture.get());
    }
};

Layer& LayerInstance() {
    static Layer layer;
    return layer;
}

// The drawing module forgets its overlay sources on an engine reset, so this joins again.
Layer& TheLayer() {
    Layer& layer = LayerInstance();
    if (!layer.registered) {
        layer.registered = true;
        Graphics::AddOverlaySource(&layer);
    }
    return layer;
}

const DevGuiStyle kLabel{};
const DevGuiStyle kButton{Color::white(), 16, TextAlignment::Center, true, Color{0.25f, 0.28f, 0.34f, 0.9f}};

}  // namespace

// Removing first keeps one handler per owner; adding again moves it to the end of the order. The
// owner must not be null, since its life is read here.
void DevGui::AddHandler(const Behaviour* owner, std::function<void()> onGui) {
    Layer& layer = TheLayer();
    RemoveHandler(owner);
    layer.handlers.push_back({owner, owner->Life(), std::move(onGui)});
}

void DevGui::RemoveHandler(const Behaviour* owner) {
    std::erase_if(TheLayer().handlers, [&](const Handler& h) { return h.owner == owner; });
}

// True only on the frame the button is released, and only if both press and release lie inside;
// sliding off before letting go cancels the click.
bool DevGui::Button(const Rect& rect, std::string_view text) {
    Layer& layer = TheLayer();
    const Rect placed = layer.Place(rect);
    const bool over = placed.Contains(Layer::Mouse());
    layer.TakePress(placed);
    DevGuiStyle style = kButton;
    if (over && Input::GetMouseButton(0) && placed.Contains(layer.pressAt)) {
        style.background = {0.45f, 0.5f, 0.6f, 0.95f};
    }
    layer.Text(placed, text, style);
    return Input::GetMouseButtonUp(0) && over && placed.Contains(layer.pressAt);
}

void DevGui::Label(const Rect& rect, std::string_view text) { Label(rect, text, kLabel); }

void DevGui::Label(const Rect& rect, std::string_view text, const DevGuiStyle& style) {
    Layer& layer = TheLayer();
    layer.Text(layer.Place(rect), text, style);
}

// Returns the value to keep for the next frame. A drag belongs to the slider the press began on,
// so the pointer may leave it and the result stays clamped: x 100, width 200, pointer at 150 and a
// range of 0 to 10 give 2.5.
float DevGui::HorizontalSlider(const Rect& rect, float value, float minimum, float maximum) {
    Layer& layer = TheLayer();
    const Rect placed = layer.Place(rect);
    layer.TakePress(placed);
    if (Input::GetMouseButton(0) && layer.pressed && placed.Contains(layer.pressAt) && placed.width > 0.0f) {
        const float t = Mathf::Clamp01((Layer::Mouse().x - placed.x) / placed.width);
        value = minimum + (maximum - minimum) * t;
    }
    // Equal ends would divide by zero. Without a drag, a value outside the range is returned as it
    // came; only the thumb is clamped.
    const float t = maximum != minimum ? Mathf::Clamp01((value - minimum) / (maximum - minimum)) : 0.0f;
    const float trackHeight = 4.0f;
    layer.Fill({placed.x, placed.y + (placed.height - trackHeight) * 0.5f, placed.width, trackHeight}, {0.1f, 0.1f, 0.1f, 0.8f});
    const float thumb = std::min(placed.height, 12.0f);
    layer.Fill({placed.x + t * (placed.width - thumb), placed.y + (placed.height - thumb) * 0.5f, thumb, thumb},
               {0.9f, 0.9f, 0.9f, 1.0f});
    return value;
}

// The layer keeps no window positions, so the caller must pass the returned rectangle back next
// frame, or the window jumps back when the drag ends.
Rect DevGui::Window(int id, const Rect& rect, const std::function<void(int)>& body, std::string_view title) {
    Layer& layer = TheLayer();
    Rect placed = rect;
    const Vector2 mouse = Layer::Mouse();
    if (const auto grab = layer.windowGrab.find(id); grab != layer.windowGrab.end() && Input::GetMouseButton(0)) {
        placed.x = mouse.x - grab->second.x;
        placed.y = mouse.y - grab->second.y;
    }
    layer.Fill(placed, {0.08f, 0.09f, 0.12f, 0.85f});
    DevGuiStyle heading = kLabel;
    heading.alignment = TextAlignment::Center;
    layer.Text({placed.x, placed.y + 2.0f, placed.width, 20.0f}, title, heading);
    const Vector2 outer = layer.origin;
    const bool takenBefore = layer.pressTaken;
    // Cleared so that after the body it tells only of presses taken inside this window.
    layer.pressTaken = false;
    layer.origin = {placed.x, placed.y};
    body(id);
    layer.origin = outer;
    // The controls inside come first: a press on none of them grabs the window.
    if (Input::GetMouseButtonDown(0) && placed.Contains(mouse) && !layer.pressTaken) {
        // The offset keeps the same point under the pointer: window x 100 and pointer 130 store
        // 30, so a pointer at 150 next frame puts the window at 120.
        layer.windowGrab[id] = {mouse.x - placed.x, mouse.y - placed.y};
    }
    // Tells an enclosing window that the press is used, so dragging an inner window does not drag
    // the outer one too.
    layer.pressTaken = layer.pressTaken || takenBefore || placed.Contains(mouse);
    return placed;
}

const DevGuiStyle& DevGui::labelStyle() { return kLabel; }
const DevGuiStyle& DevGui::buttonStyle() { return kButton; }
const Color& DevGui::color() { return TheLayer().tint; }
void DevGui::SetColor(const Color& value) { TheLayer().tint = value; }
const std::vector<std::string>& DevGui::lastTexts() { return TheLayer().lastTexts; }

// Works on the bare instance, so that a reset does not register the layer first. Rendered pictures
// are kept.
void DevGui::ResetState() {
    Layer& layer = LayerInstance();
    layer.handlers.clear();
    layer.tint = Color::white();
    layer.windowGrab.clear();
    layer.pressed = false;
    layer.lastTexts.clear();
    if (layer.registered) {
        Graphics::RemoveOverlaySource(&layer);
        layer.registered = false;
    }
}

}  // namespace engine
