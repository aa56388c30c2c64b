#pragma once
// A text field: a click selects it, then the text typed (from the input module) goes into it
// until Return submits it or a click elsewhere deselects it. Its label shows the text, or
// the default text while it is empty and not selected.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class UILabel;

class UIInput : public Behaviour {
public:
    UIInput();

    // The field being typed into, if any.
    static UIInput* selection();

    const std::string& value() const { return text; }
    void SetValue(std::string value);
    // Characters at most; 0 for no limit.
    int characterLimit = 0;
    std::string defaultText;

    UILabel* label() const { return shown.Get(); }
    void SetLabel(UILabel* value);

    bool isSelected() const;
    void SetSelected(bool value);

    Event<const std::string&>& onSubmit() { return submitted; }
    Event<const std::string&>& onChange() { return changed; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnClickMessage();
    void Show();

    std::string text;
    Ref<UILabel> shown;
    Event<const std::string&> submitted;
    Event<const std::string&> changed;
};

}  // namespace engine
