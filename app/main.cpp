// holdout: the game in a window, or headless for tests and benchmarks.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/BattleShortcut.h"
#include "app/DemoScene.h"
#include "app/Options.h"
#include "app/SdlScriptInput.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunSeed.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GLBackend.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/config/framework/ConfigCheck.h"
#include "game/content/ScriptCommands.h"
#include "game/content/Game.h"

using namespace engine;

namespace {

// A command line that names what cannot be used: refused with status 2 before the game starts.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data folder given on the command line must be one we can keep the settings in, not a
// run that silently keeps them in memory only.
void CheckDataDir(const holdout::app::Options& options) {
    if (options.dataDir.empty()) {
        return;
    }
    const std::filesystem::path dir(options.dataDir);
    std::error_code error;
    if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error)) {
        throw CommandLineError("--data-dir " + options.dataDir + " is not a folder");
    }
    std::filesystem::create_directories(dir, error);
    if (error) {
        throw CommandLineError("--data-dir " + options.dataDir + " cannot be created: " + error.message());
    }
}

void OpenStoredSettings(const holdout::app::Options& options) {
    const std::filesystem::path dir = options.dataDir.empty() ? PlayerPrefs::DefaultDataDir() : std::filesystem::path(options.dataDir);
    PlayerPrefs::Open(dir);
    Platform::SetDataDir(dir);
    Application::AddHook(FramePhase::Quit, "PlayerPrefs", [] { PlayerPrefs::OnApplicationQuit(); });
    Application::AddHook(FramePhase::Pause, "PlayerPrefs", [] { PlayerPrefs::OnApplicationPause(Application::isPaused()); });
}

// A scripted run plays the same frames in a window as headless: time steps by --dt, not by
// the wall clock, so its waits and its battle take the frames they take headless.
bool StepsFixedTime(const holdout::app::Options& options) { return options.headless || !options.script.empty(); }

void StartClocks(const holdout::app::Options& options) {
    if (options.clock) {
        Clock::SetFixed(ParseIsoDate(*options.clock));
    } else if (StepsFixedTime(options)) {
        // Runs of fixed frame times step the wall clock by the frame time, starting now.
        Clock::SetFixed(Clock::UtcNowTicks());
    }
    Random::InitState(options.seed ? *options.seed : static_cast<int>(Clock::UtcNowTicks() & 0x7fffffff));
    // The generators that seed themselves take theirs from the run's seed, not the start moment.
    RunSeed::Set(options.seed);
}

// The drawing driver must hold a frame of the screen's size; false, with a message, when not.
bool ScreenFitsDriver(const holdout::app::Options& options) {
    const int most = GLBackend::MaxFrameSide();
    if (options.screenWidth <= most && options.screenHeight <= most) {
        return true;
    }
    std::fprintf(stderr, "holdout: --screen %dx%d is larger than the drawing driver holds (at most %d a side)\n",
                 options.screenWidth, options.screenHeight, most);
    return false;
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
        if (!ScreenFitsDriver(options)) {
            return 2;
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

void HandleWindowEvent(Window& window, const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Close();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Application::SetPaused(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) {
        Application::SetPaused(false);
    } else {
        window.HandleEvent(event);
        SdlInput::Translate(event, SdlInput::SizeOf(window.handle()));
    }
}

void PumpWindowEvents(Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleWindowEvent(window, event);
    }
}

// The seconds since the last call, by the performance counter.
class FrameTimer {
public:
    double Lap() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        return seconds;
    }

private:
    Uint64 last = SDL_GetPerformanceCounter();
};

int RunWindowed(const holdout::app::Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return 1;
    }
    // Headless runs keep the recording backend; a window plays sound (the dummy driver at worst).
    AudioMixer::UseDeviceBackend();
    std::unique_ptr<Window> window = Window::Open("Holdout", options.screenWidth, options.screenHeight);
    if (!window) {
        AudioMixer::CloseDevice();
        SDL_Quit();
        return 1;
    }
    if (!ScreenFitsDriver(options)) {
        window.reset();
        AudioMixer::CloseDevice();
        SDL_Quit();
        return 2;
    }
    holdout::app::RouteScriptThroughSdl(window->handle(), [&window] { PumpWindowEvents(*window); });
    const bool fixedTime = StepsFixedTime(options);
    FrameTimer timer;
    int64_t frame = 0;
    while (!Application::isQuitRequested() && (!options.frames || frame < *options.frames)) {
        PumpWindowEvents(*window);
        const double measured = timer.Lap();
        const double seconds = fixedTime ? options.dt : measured;
        Application::RunFrame(seconds, seconds);
        Clock::Advance(seconds);
        window->Present();
        ++frame;
    }
    const bool saved = SaveScreenshot(options);
    holdout::app::RouteScriptThroughSdl(nullptr, {});
    window.reset();
    AudioMixer::CloseDevice();
    SDL_Quit();
    return saved ? 0 : 1;
}

void PrintReport(const nlohmann::ordered_json& report) { std::cout << report.dump() << std::endl; }

// A script file that cannot be read is a bad command line; a bad line in it fails the run.
std::vector<ScriptStep> LoadScript(const holdout::app::Options& options) {
    if (options.script.empty()) {
        return {};
    }
    try {
        return Script::Load(options.script);
    } catch (const ScriptError& error) {
        if (error.line() == 0) {
            throw CommandLineError(std::string("--script: ") + error.what());
        }
        throw;
    }
}

// Without --frames the script's end ends the run. True when the script takes screenshots.
bool StartScript(const holdout::app::Options& options, std::vector<ScriptStep> steps) {
    if (options.script.empty()) {
        return false;
    }
    const bool shots = std::any_of(steps.begin(), steps.end(),
                                   [](const ScriptStep& step) { return step.kind == ScriptStep::Kind::Screenshot; });
    Script::SetScreenshotHook([](const std::string& file) {
        if (!Graphics::SaveScreenshot(file)) {
            throw std::runtime_error("no whole frame was drawn");
        }
    });
    Script::Start(std::move(steps), !options.frames.has_value());
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    holdout::app::Options options;
    nlohmann::ordered_json finalReport;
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
        Log::SetDebug(options.logDebug);
        Application::SetHeadless(options.headless);
        Screen::SetResolution(options.screenWidth, options.screenHeight);
        StartClocks(options);
        if (!options.assetsDir.empty()) {
            Resources::SetRoot(options.assetsDir);
        }
        if (options.checkConfig) {
            return holdout::CheckConfig(std::cout);
        }
        CheckDataDir(options);
        holdout::content::RegisterScriptVerbs();
        holdout::app::RegisterResizeStep();
        std::vector<ScriptStep> steps = LoadScript(options);
        OpenStoredSettings(options);
        Input::Install();
        UISystem::Activate();
        holdout::AddReportMembers();
        if (options.demo) {
            holdout::app::BuildDemoScene();
            if (options.headless && !options.frames) {
                options.frames = holdout::app::kDemoHeadlessFrames;
            }
        } else {
            holdout::InitGame();
            if (options.battle) {
                holdout::app::PlayBattleAtStart(*options.battle);
            }
        }
        const bool scriptShots = StartScript(options, std::move(steps));
        status = options.headless ? RunHeadless(options, scriptShots) : RunWindowed(options);
        if (holdout::app::BattleRefused()) {
            status = 1;
        }
        if (Script::isRunning()) {
            Log::Warning("The run ended before the script's line " + std::to_string(Script::currentLine()));
        }
        Application::Shutdown();
        // Built while the stored settings are still open: the report reads some of them.
        if (options.report) {
            finalReport = Report::Build();
        }
        PlayerPrefs::Close();
    } catch (const CommandLineError& error) {
        std::fprintf(stderr, "holdout: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holdout: %s\n", error.what());
        return 1;
    }
    if (options.report) {
        PrintReport(finalReport);
    }
    return Script::failed() ? 1 : status;
}
