/*
 * Reads the command line in one pass from left to right, storing each option in its field of
 * Options; options with a value also consume the next word. Whatever cannot be accepted throws
 * std::invalid_argument, which main prints with the usage text before returning 2. When an option
 * is repeated, the last one wins.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

#include "engine/render/Screen.h"

namespace holdout::app {

namespace {
// The whole text must be the number: "12x" stops at the x, short of the end, and is refused, as
// are an empty text and a value too large for T. std::from_chars skips no leading spaces and takes
// no plus sign.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        throw std::invalid_argument(option + " expects a number, got '" + text + "'");
    }
    return value;
}
}  // namespace

// Written by hand, apart from the parser: a new option needs adding here as well as in
// ParseOptions.
std::string UsageText() {
    return "usage: holdout [--headless] [--frames N] [--dt SECONDS] [--seed S] [--data-dir DIR]\n"
           "               [--assets DIR] [--clock ISO-DATE] [--screen WxH] [--script FILE]\n"
           "               [--screenshot FILE] [--report] [--demo] [--battle ID] [--log-debug]\n"
           "       holdout --check-config [--assets DIR]\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it as an option. The next word is
        // taken whatever it looks like: "--script --demo" names a file called "--demo".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = ParseNumber<int64_t>(arg, value());
            // Zero is allowed and runs no frames; leaving the option out is different and sets no
            // limit here.
            if (*options.frames < 0) {
                throw std::invalid_argument("--frames must not be negative");
            }
        } else if (arg == "--dt") {
            options.dt = ParseNumber<double>(arg, value());
            // Written as a negated comparison so that NaN, which std::from_chars can read, is
            // refused too; dt <= 0.0 would let it through.
            if (!(options.dt > 0.0) || options.dt > 1.0) {
                throw std::invalid_argument("--dt must be above 0 and at most 1 second");
            }
        } else if (arg == "--seed") {
            options.seed = ParseNumber<int>(arg, value());
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--assets") {
            options.assetsDir = value();
        } else if (arg == "--clock") {
            options.clock = value();
        } else if (arg == "--screen") {
            const std::string& text = value();
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
            // "720x2", which ParseNumber refuses.
            const size_t x = text.find('x');
            if (x == std::string::npos) {
                throw std::invalid_argument("--screen expects WIDTHxHEIGHT, got '" + text + "'");
            }
            options.screenWidth = ParseNumber<int>(arg, text.substr(0, x));
            options.screenHeight = ParseNumber<int>(arg, text.substr(x + 1));
            if (options.screenWidth <= 0 || options.screenHeight <= 0) {
                throw std::invalid_argument("--screen sizes must be above 0");
            }
            // A fixed upper limit; main checks the drawing driver's own limit later, once there is
            // a context to ask.
            if (options.screenWidth > engine::Screen::kMaxSide || options.screenHeight > engine::Screen::kMaxSide) {
                throw std::invalid_argument("--screen sides must be at most " + std::to_string(engine::Screen::kMaxSide) +
                                            ", got '" + text + "'");
            }
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--battle") {
            // Only the lower bound is checked here; whether the battle can be played is asked when
            // the run reaches the map.
            options.battle = ParseNumber<int>(arg, value());
            if (*options.battle < 1) {
                throw std::invalid_argument("--battle expects a battle id from 1");
            }
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--report") {
            options.report = true;
        } else if (arg == "--log-debug") {
            options.logDebug = true;
        } else if (arg == "--check-config") {
            options.checkConfig = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop so that order does not matter: "--battle 3 --headless" is accepted
    // although --headless comes second.
    if (options.battle && !options.headless && options.script.empty()) {
        throw std::invalid_argument("--battle is for headless or scripted runs");
    }
    return options;
}

}  // namespace holdout::app
