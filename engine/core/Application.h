#pragma once
// The frame loop. Each frame, in order: input and frame-start work; fixed steps for the
// accumulated scaled time (none at time scale 0); Update; routines; tweens; animation;
// LateUpdate; drawing; end of frame (a requested scene load, deferred destroys).
// Engine modules join the loop through hooks, registered when they are first used.

#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
    FrameStart,  // input, answers from worker threads
    FixedStep,   // physics, after FixedUpdate, inside each fixed step
    Tweens,
    Animation,
    Render,
    EndOfFrame,
    Pause,  // application paused (called with the new state through isPaused())
    Quit,
    Reset,  // tests: drop all state
};

class Application {
public:
    // Hooks of one phase run in registration order; a hook's name keeps it from registering twice.
    static void AddHook(FramePhase phase, std::string name, std::function<void()> hook);

    // One frame of the loop with this much real time passed since the last.
    static void RunFrame(double unscaledSeconds, double realSeconds);

    // Ends the loop after the current frame; OnApplicationQuit runs then.
    static void Quit();
    static bool isQuitRequested();
    // Runs the quit callbacks and hooks once; the app calls it as the loop ends.
    static void Shutdown();

    // The window is closed: the application is paused first, as a phone is before it is
    // closed, then quits after the current frame.
    static void Close();

    // Application pause and resume (minimise and restore on the desktop).
    static void SetPaused(bool paused);
    static bool isPaused();

    // The phone platform whose branches the game runs: the desktop plays its part.
    static int platform() { return 0; }
    static bool isHeadless();
    static void SetHeadless(bool value);

    // Drops every object, scene load, routine and hook state: a fresh engine for a test.
    static void Reset();
};

}  // namespace engine
