#include "engine/core/Routine.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
// Frames are kept in lists by size, in steps of kFrameStep bytes up to kLargestPooledFrame;
// a larger one goes to the heap each time.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kLargestPooledFrame = 4096;
constexpr std::size_t kFrameSizes = kLargestPooledFrame / kFrameStep;

struct FreeFrame {
    FreeFrame* next;
};

// The frames are reachable from here until the process ends, by design.
FreeFrame* freeFrames[kFrameSizes] = {};

std::size_t SizeClass(std::size_t size) { return (std::max<std::size_t>(size, 1) + kFrameStep - 1) / kFrameStep - 1; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kLargestPooledFrame) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = SizeClass(size);
    if (FreeFrame* frame = freeFrames[sizeClass]) {
        freeFrames[sizeClass] = frame->next;
        return frame;
    }
    return ::operator new((sizeClass + 1) * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kLargestPooledFrame) {
        ::operator delete(frame);
        return;
    }
    const std::size_t sizeClass = SizeClass(size);
    freeFrames[sizeClass] = new (frame) FreeFrame{freeFrames[sizeClass]};
}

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
