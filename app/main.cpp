// holdout: the game in a window, or headless for tests and benchmarks.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/config/framework/ConfigCheck.h"
#include "game/content/Game.h"

using namespace engine;

namespace {

void OpenStoredSettings(const holdout::app::Options& options) {
    const std::filesystem::path dir = options.dataDir.empty() ? PlayerPrefs::DefaultDataDir() : std::filesystem::path(options.dataDir);
    PlayerPrefs::Open(dir);
    Platform::SetDataDir(dir);
    Application::AddHook(FramePhase::Quit, "PlayerPrefs", [] { PlayerPrefs::OnApplicationQuit(); });
    Application::AddHook(FramePhase::Pause, "PlayerPrefs", [] { PlayerPrefs::OnApplicationPause(Application::isPaused()); });
}

void StartClocks(const holdout::app::Options& options) {
    if (options.clock) {
        Clock::SetFixed(ParseIsoDate(*options.clock));
    } else if (options.headless) {
        // Headless runs step the wall clock by the frame time, starting now.
        Clock::SetFixed(Clock::UtcNowTicks());
    }
    Random::InitState(options.seed ? *options.seed : static_cast<int>(Clock::UtcNowTicks() & 0x7fffffff));
}

// The last frame drawn is kept as a PNG; false when none was drawn.
bool SaveScreenshot(const holdout::app::Options& options) {
    return options.screenshot.empty() || Graphics::SaveScreenshot(options.screenshot);
}

int RunHeadless(const holdout::app::Options& options, bool scriptShots) {
    // GL only for screenshots; for --screenshot with a known frame count, only the last frame.
    std::unique_ptr<OffscreenContext> context;
    if (!options.screenshot.empty() || scriptShots) {
        context = OffscreenContext::Create();
        if (!context) {
            Log::Error("No OpenGL context for the screenshot");
            return 1;
        }
    }
    for (int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        Graphics::SetBackendDrawing(scriptShots || !options.frames || frame + 1 == *options.frames);
        Application::RunFrame(options.dt, options.dt);
        Clock::Advance(options.dt);
        if (Application::isQuitRequested()) {
            break;
        }
    }
    return SaveScreenshot(options) ? 0 : 1;
}

int RunWindowed(const holdout::app::Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return 1;
    }
    // Headless runs keep the recording backend; a window plays sound (the dummy driver at worst).
    AudioMixer::UseDeviceBackend();
    std::unique_ptr<Window> window = Window::Open("Holdout", options.screenWidth, options.screenHeight);
    if (!window) {
        SDL_Quit();
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    int64_t frame = 0;
    while (!Application::isQuitRequested() && (!options.frames || frame < *options.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Application::SetPaused(true);
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Application::SetPaused(false);
            } else {
                window->HandleEvent(event);
                int width = 0;
                int height = 0;
                SDL_GetWindowSize(window->handle(), &width, &height);
                SdlInput::Translate(event, width, height);
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        Application::RunFrame(seconds, seconds);
        window->Present();
        ++frame;
    }
    const bool saved = SaveScreenshot(options);
    window.reset();
    AudioMixer::CloseDevice();
    SDL_Quit();
    return saved ? 0 : 1;
}

void PrintReport() { std::cout << Report::Build().dump() << std::endl; }

// Without --frames the script's end ends the run. True when the script takes screenshots.
bool StartScript(const holdout::app::Options& options) {
    if (options.script.empty()) {
        return false;
    }
    std::vector<ScriptStep> steps = Script::Load(options.script);
    const bool shots = std::any_of(steps.begin(), steps.end(),
                                   [](const ScriptStep& step) { return step.kind == ScriptStep::Kind::Screenshot; });
    Script::SetScreenshotHook([](const std::string& file) {
        if (!Graphics::SaveScreenshot(file)) {
            throw std::runtime_error("no frame was drawn to save as " + file);
        }
    });
    Script::Start(std::move(steps), !options.frames.has_value());
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    holdout::app::Options options;
    try {
        options = holdout::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holdout: %s\n%s", error.what(), holdout::app::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(holdout::app::UsageText().c_str(), stdout);
        return 0;
    }
    int status = 0;
    try {
        Application::SetHeadless(options.headless);
        Screen::SetResolution(options.screenWidth, options.screenHeight);
        StartClocks(options);
        if (!options.assetsDir.empty()) {
            Resources::SetRoot(options.assetsDir);
        }
        if (options.checkConfig) {
            return holdout::CheckConfig(std::cout);
        }
        OpenStoredSettings(options);
        Input::Install();
        UISystem::Activate();
        Report::AddProvider("game", holdout::FillReport);
        if (options.demo) {
            holdout::app::BuildDemoScene();
            if (options.headless && !options.frames) {
                options.frames = holdout::app::kDemoHeadlessFrames;
            }
        } else {
            holdout::InitGame();
        }
        const bool scriptShots = StartScript(options);
        status = options.headless ? RunHeadless(options, scriptShots) : RunWindowed(options);
        if (Script::isRunning()) {
            Log::Warning("The run ended before the script's line " + std::to_string(Script::currentLine()));
        }
        Application::Shutdown();
        PlayerPrefs::Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holdout: %s\n", error.what());
        return 1;
    }
    if (options.report) {
        PrintReport();
    }
    return Script::failed() ? 1 : status;
}
