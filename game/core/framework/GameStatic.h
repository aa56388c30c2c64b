#pragma once
// A static of a game class: it outlives scenes but not an engine reset, which sets it back to
// its first value through the reset hook every game static uses. The hook is registered at
// the static's first use.

#include <string>
#include <utility>

#include "engine/core/Application.h"

namespace holdout {

template <class T>
class GameStatic {
public:
    GameStatic(const char* name, T first = T{}) : hookName(name), firstValue(first), value(std::move(first)) {}

    T& get() {
        if (!hooked) {
            hooked = true;
            engine::Application::AddHook(engine::FramePhase::Reset, hookName, [this] { value = firstValue; });
        }
        return value;
    }
    operator T&() { return get(); }
    T* operator->() { return &get(); }
    GameStatic& operator=(T next) {
        get() = std::move(next);
        return *this;
    }
    friend bool operator==(GameStatic& held, const T& other) { return held.get() == other; }

private:
    std::string hookName;
    T firstValue;
    T value;
    bool hooked = false;
};

}  // namespace holdout
