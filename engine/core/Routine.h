#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the frame loop.
//   Routine Fade() { ...; co_await WaitSeconds(0.5f); ... }
// A wait in game time holds while the time scale is 0; every wait lasts at least one frame.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until };

class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::NextFrame;
        double waitUntil = 0.0;
        int64_t earliestFrame = 0;
        std::function<bool()> predicate;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool of blocks by size, so that a routine started in a running
        // battle reuses the frame of one that ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the runner.
    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

private:
    Handle handle = nullptr;
};

// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void SuspendUntil(Routine::promise_type& promise, WaitKind kind, double seconds);
}

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendUntil(h.promise(), WaitKind::GameSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendUntil(h.promise(), WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendUntil(h.promise(), WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after this one) on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().predicate = std::move(predicate);
        detail::SuspendUntil(h.promise(), WaitKind::Until, 0.0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
