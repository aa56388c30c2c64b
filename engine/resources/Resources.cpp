/*
 * Turns slash-separated resource paths into shared assets, each identified by its path together
 * with its type. A load checks the path, then looks at assets handed in by code, then at the
 * cache, and only then runs the loader registered for the type. All of this lives in one
 * function-local state object, which has no lock, so calls must not overlap between threads. The
 * Reset phase empties both asset maps and restores the default root, while loaders remain.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "BuildPaths.h"

namespace engine {

namespace {

using AssetKey = std::pair<std::string, std::type_index>;

struct ResourceState {
    std::filesystem::path root = HOLDOUT_SOURCE_ASSETS;
    std::map<std::type_index, Resources::ErasedLoader> loaders;
    std::map<AssetKey, std::shared_ptr<void>> cache;
    // Kept apart from the cache so that unloading never drops an asset that has no file to come
    // back from.
    std::map<AssetKey, std::shared_ptr<void>> provided;
};

// Text extensions in the order they are tried.
constexpr const char* kTextExtensions[] = {".txt", ".xml", ".json"};


// The first extension that can be read wins: with both notes.txt and notes.json present, "notes"
// gives the .txt.
std::shared_ptr<TextAsset> LoadTextAsset(const std::filesystem::path& fileWithoutExtension) {
    for (const char* extension : kTextExtensions) {
        std::filesystem::path file = fileWithoutExtension;
        // Appends instead of replacing, so a name with a dot survives: "level.1" becomes
        // "level.1.txt".
        file += extension;
        if (std::optional<std::string> text = Resources::ReadFile(file)) {
            auto asset = std::make_shared<TextAsset>();
            asset->name = fileWithoutExtension.filename().string();
            asset->text = std::move(*text);
            return asset;
        }
    }
    return nullptr;
}

ResourceState& State() {
    static ResourceState state;
    static bool initialised = false;
    if (!initialised) {
        // Set before the hook is added, so a nested call to State() cannot register a second one.
        initialised = true;
        state.loaders[typeid(TextAsset)] = [](const std::filesystem::path& file) -> std::shared_ptr<void> {
            return LoadTextAsset(file);
        };
        // Loaders stay: modules register them once. Assets and the root are per run.
        Application::AddHook(FramePhase::Reset, "Resources", [] {
            ResourceState& s = State();
            s.cache.clear();
            s.provided.clear();
            s.root = HOLDOUT_SOURCE_ASSETS;
        });
    }
    return state;
}

// Plain ASCII ranges, independent of locale. Backslash and colon fail, which keeps out Windows
// separators and drive names; accented letters fail too.
bool IsSafeSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ' ' || c == '@';
}

bool IsSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (const char c : segment) {
        if (!IsSafeSegmentChar(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { State().root = std::move(root); }

const std::filesystem::path& Resources::Root() { return State().root; }

// Checks each part between slashes, so "a/b" passes while "/a", "a//b" and "a/" fail on an empty
// part.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!IsSafeSegment(segment)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        // After a trailing slash this equals path.size(), which substr still accepts and returns
        // as an empty segment.
        start = slash + 1;
    }
}

// Works on the text alone; the result may name nothing on disk, and usually still lacks its
// extension.
std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Warning("Resource path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // Joining an absolute path would discard the root, but a leading slash was already refused
    // above.
    return State().root / std::filesystem::path(std::string(path));
}

// Replaces an earlier loader for the type; assets already cached from it stay until they are
// unloaded.
void Resources::RegisterErased(std::type_index type, ErasedLoader loader) { State().loaders[type] = std::move(loader); }

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    ResourceState& state = State();
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) {
        return nullptr;
    }
    AssetKey key{std::string(path), type};
    // Provided assets come first, so they hide a cached asset or a file with the same path and
    // type.
    if (auto it = state.provided.find(key); it != state.provided.end()) {
        return it->second;
    }
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        return it->second;
    }
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        Log::Warning(std::string("No resource loader for the kind of \"") + std::string(path) + "\"");
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(*file);
    } catch (const std::exception& error) {
        Log::Error("Loading resource \"" + std::string(path) + "\" failed: " + error.what());
        return nullptr;
    }
    // Failures are not cached, so a later call tries the loader again, for example once the file
    // has appeared.
    if (asset) {
        state.cache.emplace(std::move(key), asset);
    }
    return asset;
}

// A second call for the same path and type replaces the entry; holders of the earlier asset keep
// it alive through their own pointers.
void Resources::ProvideErased(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    if (!IsSafePath(path)) {
        Log::Warning("Resource path refused: \"" + std::string(path) + "\"");
        return;
    }
    State().provided[AssetKey{std::string(path), type}] = std::move(asset);
}

// Removes the path's entries for every type, after which loads see the cache or the file again.
void Resources::Forget(std::string_view path) {
    std::erase_if(State().provided, [&](const auto& entry) { return entry.first.first == path; });
}

// Goes through the cache and returns a copy. An empty file gives an empty string, not nullopt.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::shared_ptr<TextAsset> asset = Load<TextAsset>(path);
    if (!asset) {
        return std::nullopt;
    }
    return asset->text;
}

// Answers without loading and without regard to type, so true does not promise that a given loader
// can read the file.
bool Resources::Exists(std::string_view path) {
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) {
        return false;
    }
    for (const auto& entry : State().provided) {
        if (entry.first.first == path) {
            return true;
        }
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(*file, error)) {
        return true;
    }
    const std::filesystem::path folder = file->parent_path();
    // The whole last part is compared with each file's stem, which loses only its final extension:
    // "menu.v2" matches "menu.v2.png".
    const std::filesystem::path stem = file->filename();
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == stem) {
            return true;
        }
    }
    return false;
}

// Looks only at the disk; provided assets do not make a folder exist.
bool Resources::FolderExists(std::string_view path) {
    const std::optional<std::filesystem::path> folder = Resolve(path);
    std::error_code error;
    return folder && std::filesystem::is_directory(*folder, error);
}

// Holders keep their copy, and the next load makes a new one, so two may exist side by side.
void Resources::Unload(std::string_view path) {
    std::erase_if(State().cache, [&](const auto& entry) { return entry.first.first == path; });
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means only the cache holds it. This is a single pass, so an asset held by a
    // later cache entry survives until the next call.
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Opening at the end lets tellg give the size, and binary mode keeps that equal to the bytes
    // read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // Read in one go by the file's size.
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims the buffer to what actually arrived, in case the read came up short.
    text.resize(static_cast<size_t>(in.gcount()));
    // Editors on other systems save a byte-order mark; the text never includes it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        // Runs only when the three bytes stand at the very start, since rfind from position 0
        // looks nowhere else.
        text.erase(0, 3);
    }
    return text;
}

}  // namespace engine
