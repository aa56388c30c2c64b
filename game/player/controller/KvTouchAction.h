#pragma once
// A full-screen "touch to continue" banner: shows a text and runs one stored action when touched.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "game/core/framework/SingletonMono.h"

namespace holdout {

class KvTouchAction : public SingletonMono<KvTouchAction> {
public:
    // Replaces the stored action with this one.
    void Show(const std::string& text, std::function<void()> callback);
    void Hide();
    // A touch with no action stored does nothing; the banner stays.
    void OnTouch();
    void Init() {}

    KvTouchAction() { OnMessage("OnClick", &KvTouchAction::OnTouch); }
    void Start() override { Hide(); }

    engine::Ref<engine::UILabel> txt;
    engine::Event<> action;
    static inline engine::Vector3 showPos{0.0f, 0.0f, -800.0f};
    static inline engine::Vector3 hidePos{0.0f, 1000.0f, -800.0f};
};

}  // namespace holdout
