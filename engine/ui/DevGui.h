#pragma once
// A small immediate-mode layer for developer and cheat screens: behaviours register a
// callback that runs once a frame while the frame is drawn, and in it call Button, Label,
// HorizontalSlider and Window. Rectangles are screen pixels from the top-left corner, the
// way immediate-mode layers count; inside a window they are relative to the window.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/TextMesh.h"

namespace engine {

class Behaviour;

struct DevGuiStyle {
    Color textColor = Color::white();
    int fontSize = 16;
    TextAlignment alignment = TextAlignment::Left;
    bool middle = false;  // centred vertically
    Color background = Color::clear();
};

class DevGui {
public:
    // The callback runs each frame while its owner is active and enabled; one per owner.
    static void AddHandler(const Behaviour* owner, std::function<void()> onGui);
    static void RemoveHandler(const Behaviour* owner);

    static bool Button(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const DevGuiStyle& style);
    static float HorizontalSlider(const Rect& rect, float value, float minimum, float maximum);
    // A window the pointer can drag by any point; gives its rectangle after this frame's drag.
    static Rect Window(int id, const Rect& rect, const std::function<void(int)>& body, std::string_view title);

    // The skin's label style; take a copy to change it.
    static const DevGuiStyle& labelStyle();
    static const DevGuiStyle& buttonStyle();
    // Tints everything drawn after it is set.
    static const Color& color();
    static void SetColor(const Color& value);

    // What was drawn last frame, for tests: the texts of labels and buttons in order.
    static const std::vector<std::string>& lastTexts();
    static void ResetState();
};

}  // namespace engine
