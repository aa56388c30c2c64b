#pragma once
// Base of plain objects that exist once for the whole run, made with T's default constructor
// (which may be private, with Singleton<T> a friend) on first use and never replaced. An
// engine reset (tests) drops the instance, so the next use starts from a fresh one.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"

namespace holdout {

template <class T>
class Singleton {
public:
    static T& instance() {
        if (!single) {
            single.reset(new T());
            engine::Application::AddHook(engine::FramePhase::Reset, std::string("Singleton ") + typeid(T).name(),
                                         [] { single.reset(); });
        }
        return *single;
    }

private:
    static inline std::unique_ptr<T> single;
};

}  // namespace holdout
