#pragma once
// Assets by resource path: "Config/Mission" is <root>/Config/Mission.txt. Paths come from
// data, so every one is checked to stay inside the root before it touches the disk.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// A text resource (table, XML, JSON).
struct TextAsset {
    std::string name;  // the last segment of its path
    std::string text;
};

class Resources {
public:
    // The assets folder; by default the source tree's assets/, the app sets it from --assets.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // A loader receives <root>/<path> without an extension and picks the extensions of its
    // kind; it gives nullptr when there is no such asset of its kind. A second registration
    // for the same type replaces the first.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::filesystem::path& fileWithoutExtension)> loader);

    // nullptr when the path is refused, missing or of another kind. Failures are not
    // cached, so the next request looks again; successes are, until Unload.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    // An asset held in memory under a path, found before any file (tests, generated assets).
    // It stays until Forget or an engine reset; Unload does not drop it.
    template <class T>
    static void Provide(std::string_view path, std::shared_ptr<T> asset);
    static void Forget(std::string_view path);

    // A whole file, read in one go by its size, without a leading byte-order mark; none when
    // it is missing or no regular file.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Text of a .txt, .xml or .json file at the path (tried in that order).
    static std::optional<std::string> LoadText(std::string_view path);

    // Some file at the path, with any extension (or none), or an asset provided under it.
    static bool Exists(std::string_view path);
    static bool FolderExists(std::string_view path);

    // Drop cached assets: those of one path, or those nothing else holds any more.
    static void Unload(std::string_view path);
    static void UnloadUnusedAssets();

    // <root>/<path>, or none (with a warning) when the path could leave the root: absolute
    // paths, "." and ".." segments, empty segments, and characters other than letters,
    // digits and "_-. @" are refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool IsSafePath(std::string_view path);

    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;

private:
    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void ProvideErased(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
};

template <class T>
void Resources::RegisterLoader(std::function<std::shared_ptr<T>(const std::filesystem::path&)> loader) {
    RegisterErased(typeid(T), [loader = std::move(loader)](const std::filesystem::path& file) -> std::shared_ptr<void> {
        return loader(file);
    });
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
}

template <class T>
void Resources::Provide(std::string_view path, std::shared_ptr<T> asset) {
    ProvideErased(typeid(T), path, std::move(asset));
}

}  // namespace engine
