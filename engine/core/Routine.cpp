#include "engine/core/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

// A routine never handed to a runner is dropped with its frame.
Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

}  // namespace engine
