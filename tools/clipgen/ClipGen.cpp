// Writes animation clips from short key descriptions (see camera.clips for the form): one
// JSON clip file a clip, NAME.json in the output folder (a NAME with slashes writes into
// subfolders), in the layout the engine's clip loader reads. Keys are [time, value]; the
// loader makes them smooth.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keys stay in the order written, each a time and then a value; nothing here sorts them. An empty
// path stands for the "." of a description.
struct Curve {
    std::string path;
    std::string property;
    std::vector<std::pair<double, double>> keys;
};

// A clip row without the wrap option keeps the "Once" set here. The mode is passed through as
// text, not compared with a list of known modes.
struct Clip {
    std::string name;
    std::string wrap = "Once";
    std::vector<Curve> curves;
};

// Returns false in every case, so a caller can report the error and leave in one statement.
bool Fail(int line, const std::string& message) {
    std::cerr << "line " << line << ": " << message << "\n";
    return false;
}

bool ReadKey(const std::string& word, int line, std::pair<double, double>& key) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        return Fail(line, "key '" + word + "' is not time:value");
    }
    // stod throws when it finds no number or one out of range, so "a:1" and "1:" end as a line
    // error instead of stopping the program.
    try {
        key = {std::stod(word.substr(0, colon)), std::stod(word.substr(colon + 1))};
    } catch (const std::exception&) {
        return Fail(line, "key '" + word + "' is not time:value");
    }
    return true;
}

// The rest of the line after the stream's position, without its leading blanks.
std::string RestOfLine(std::istringstream& words) {
    std::string rest;
    std::getline(words, rest);
    const size_t start = rest.find_first_not_of(" \t");
    // The trailing set also holds the carriage return, which stays on the line when a file with
    // CRLF ends is read on Linux.
    const size_t end = rest.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : rest.substr(start, end - start + 1);
}

// Curve rows belong to the latest clip row, and an alias must come before the curves that use it.
// The first bad line ends the parse; clips then holds what was read so far, and main drops it.
bool Parse(std::istream& in, std::vector<Clip>& clips) {
    // Bone names hold spaces, so curves name a bone by a short alias for its path.
    std::map<std::string, std::string> aliases;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        if (first == "bone") {
            std::string alias;
            if (!(words >> alias)) {
                return Fail(line, "bone needs an alias and a path");
            }
            const std::string path = RestOfLine(words);
            if (path.empty()) {
                return Fail(line, "bone needs an alias and a path");
            }
            // Repeating an alias changes it for the rows below only, since earlier curves already
            // hold a copy of the old path.
            aliases[alias] = path;
            continue;
        }
        if (first == "clip") {
            Clip clip;
            std::string option;
            if (!(words >> clip.name)) {
                return Fail(line, "clip needs a name");
            }
            if (words >> option) {
                if (option != "wrap" || !(words >> clip.wrap)) {
                    return Fail(line, "after the name only 'wrap MODE'");
                }
            }
            clips.push_back(clip);
            continue;
        }
        if (clips.empty()) {
            return Fail(line, "a curve before any clip");
        }
        Curve curve;
        const auto alias = aliases.find(first);
        // "." is tested first, then the aliases; a word that is neither is taken as the path
        // itself, so a path without spaces needs no alias.
        curve.path = first == "." ? "" : alias != aliases.end() ? alias->second : first;
        if (!(words >> curve.property)) {
            return Fail(line, "a curve needs a property");
        }
        for (std::string word; words >> word;) {
            std::pair<double, double> key;
            if (!ReadKey(word, line, key)) {
                return false;
            }
            curve.keys.push_back(key);
        }
        if (curve.keys.empty()) {
            return Fail(line, "a curve needs keys");
        }
        clips.back().curves.push_back(curve);
    }
    return true;
}

std::string Number(double value) {
    // Six significant digits: 0.33333333 becomes 0.333333, and 1234567 becomes 1.23457e+06, which
    // JSON accepts too.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string ToJson(const Clip& clip) {
    std::string out = "{\n  \"name\": \"" + clip.name + "\",\n  \"wrapMode\": \"" + clip.wrap + "\",\n  \"curves\": [";
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        const Curve& curve = clip.curves[c];
        // The comma goes before each curve but the first, because JSON allows none after the last
        // one.
        out += c ? ",\n" : "\n";
        out += "    {\"path\": \"" + curve.path + "\", \"property\": \"" + curve.property + "\", \"keys\": [";
        for (size_t k = 0; k < curve.keys.size(); ++k) {
            out += (k ? ", [" : "[") + Number(curve.keys[k].first) + ", " + Number(curve.keys[k].second) + "]";
        }
        out += "]}";
    }
    out += "\n  ]\n}\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: clipgen DESCRIPTIONS OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Clip> clips;
    // Parsing ends before any folder or file is made, so a bad description leaves the output as it
    // was.
    if (!Parse(in, clips)) {
        return 1;
    }
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    for (const Clip& clip : clips) {
        // A name with folders ("M1911/Hand_M1911_Idle") writes into them.
        const std::filesystem::path file = folder / (clip.name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        out << ToJson(clip);
        if (!out) {
            std::cerr << "cannot write " << clip.name << "\n";
            return 1;
        }
    }
    std::cout << clips.size() << " clips written to " << folder.string() << "\n";
    return 0;
}
