/*
 * Keeps one field at a time as the typing target, in a reference shared by all fields. A click
 * message selects a field, and while it is selected each Update edits a copy of its text from the
 * frame's input and hands it to SetValue. SetValue applies the limit, refreshes the label and
 * raises the change event.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

Ref<UIInput>& Selected() {
    static Ref<UIInput> selected;
    return selected;
}

// Drops the last character (not the last byte).
void EraseLast(std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: in 61 C3 A9 it passes
    // A9, stops at C3 and leaves 61. Empty text stays empty.
    size_t cut = text.size();
    while (cut > 0) {
        --cut;
        if ((static_cast<unsigned char>(text[cut]) & 0xc0) != 0x80) {
            break;
        }
    }
    text.resize(cut);
}

}  // namespace

UIInput::UIInput() { OnMessage("OnClick", &UIInput::OnClickMessage); }

UIInput* UIInput::selection() { return Selected().Get(); }

void UIInput::SetValue(std::string value) {
    if (characterLimit > 0 && utf8::Length(value) > static_cast<size_t>(characterLimit)) {
        std::string cut;
        size_t offset = 0;
        for (int i = 0; i < characterLimit; ++i) {
            utf8::Append(cut, utf8::Next(value, offset));
        }
        value = std::move(cut);
    }
    // Unchanged text raises no event, which lets Update call this every frame.
    if (value != text) {
        text = std::move(value);
        Show();
        changed.Raise(text);
    }
}

void UIInput::SetLabel(UILabel* value) {
    shown = value;
    Show();
}

bool UIInput::isSelected() const { return Selected().Get() == this; }

void UIInput::SetSelected(bool value) {
    if (value) {
        Selected() = this;
    } else if (isSelected()) {
        Selected().Reset();
    }
    Show();
}

void UIInput::Show() {
    if (UILabel* label = shown.Get()) {
        label->SetText(text.empty() && !isSelected() ? defaultText : text);
    }
}

void UIInput::Start() {
    if (!shown) {
        shown = GetComponentInChildren<UILabel>();
    }
    Show();
}

void UIInput::Update() {
    if (!isSelected()) {
        return;
    }
    // A touch that went down elsewhere ends the typing.
    if (Input::GetMouseButtonDown(0) && UICamera::hoveredObject() != &gameObject()) {
        SetSelected(false);
        return;
    }
    std::string typed = text;
    for (size_t offset = 0; offset < Input::inputString().size();) {
        const char32_t c = utf8::Next(Input::inputString(), offset);
        if (c == '\b') {
            EraseLast(typed);
        } else if (c >= 0x20 && c != 0x7f) {
            utf8::Append(typed, c);
        }
    }
    // Backspace may arrive both as a key and as '\b' in the input string; the key counts only when
    // the string has none, so one press erases one character.
    if (Input::GetKeyDown(KeyCode::Backspace) && Input::inputString().find('\b') == std::string::npos) {
        EraseLast(typed);
    }
    SetValue(std::move(typed));
    // Comes after SetValue, so submit handlers get characters typed in this same frame, already
    // cut to the limit.
    if (Input::GetKeyDown(KeyCode::Return)) {
        submitted.Raise(text);
        SetSelected(false);
    }
}

void UIInput::OnDisable() { SetSelected(false); }

void UIInput::OnClickMessage() { SetSelected(true); }

}  // namespace engine
