/*
 * Turns an atlas name into a shared atlas by reading a JSON sprite table and the PNG beside it.
 * Load asks the cache first, then tries ReadAtlas in each search folder in turn and keeps the
 * first atlas that reads whole. The cache holds a strong reference, so an atlas stays loaded after
 * its last user lets go of it. The sprite table doesn't change after construction, which lets
 * GetSprite hand out pointers into it that hold as long as the atlas lives.
 */
#include "engine/ui/UIAtlas.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "BuildPaths.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> cache;
    return cache;
}

// A missing JSON or an unloadable picture gives nullptr without a warning from here, so Load can
// go on to the next folder. One malformed entry throws and rejects the whole atlas, not just that
// sprite.
std::shared_ptr<UIAtlas> ReadAtlas(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<std::string> text = Resources::ReadFile(folder / (name + ".json"));
    if (!text) {
        return nullptr;
    }
    try {
        const nlohmann::json table = nlohmann::json::parse(*text);
        std::shared_ptr<Texture2D> texture = Texture2D::LoadPNG(folder / (name + ".png"));
        if (!texture) {
            return nullptr;
        }
        texture->SetName(name);
        texture->SetWrapMode(TextureWrapMode::Clamp);
        std::vector<UISpriteData> sprites;
        for (const nlohmann::json& entry : table.at("sprites")) {
            UISpriteData sprite;
            sprite.name = entry.at("name").get<std::string>();
            sprite.x = entry.at("x").get<int>();
            sprite.y = entry.at("y").get<int>();
            sprite.width = entry.at("width").get<int>();
            sprite.height = entry.at("height").get<int>();
            // The border is optional, in the order left, bottom, right, top; with another count of
            // values the borders stay 0.
            if (const auto border = entry.find("border"); border != entry.end() && border->size() == 4) {
                sprite.borderLeft = (*border)[0].get<int>();
                sprite.borderBottom = (*border)[1].get<int>();
                sprite.borderRight = (*border)[2].get<int>();
                sprite.borderTop = (*border)[3].get<int>();
            }
            sprites.push_back(std::move(sprite));
        }
        return std::make_shared<UIAtlas>(name, std::move(texture), std::move(sprites));
    } catch (const std::exception& error) {
        Log::Warning("Atlas " + name + ": bad sprite table: " + error.what());
        return nullptr;
    }
}

}  // namespace

std::vector<std::filesystem::path> UIAtlas::SearchFolders() {
    std::vector<std::filesystem::path> folders{Resources::Root() / "Atlases"};
#ifdef HOLDOUT_GENERATED_ASSETS
    folders.emplace_back(std::filesystem::path(HOLDOUT_GENERATED_ASSETS) / "Atlases");
#endif
    return folders;
}

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view name) {
    auto& cache = Cache();
    if (const auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    if (name.empty() || !Resources::IsSafePath(name) || name.find('/') != std::string_view::npos) {
        Log::Warning("No atlas " + std::string(name));
        return nullptr;
    }
    for (const std::filesystem::path& folder : SearchFolders()) {
        if (std::shared_ptr<UIAtlas> atlas = ReadAtlas(folder, std::string(name))) {
            // Only successes are cached: a name that failed is looked for on disk, and warned
            // about, again at the next call.
            cache.emplace(std::string(name), atlas);
            return atlas;
        }
    }
    Log::Warning("No atlas " + std::string(name));
    return nullptr;
}

UIAtlas::UIAtlas(std::string name, std::shared_ptr<Texture2D> texture, std::vector<UISpriteData> sprites)
    : atlasName(std::move(name)), picture(std::move(texture)), table(std::move(sprites)) {
    for (size_t i = 0; i < table.size(); ++i) {
        // With duplicate names emplace keeps the first, so later ones are reachable only through
        // sprites().
        index.emplace(table[i].name, i);
    }
}

bool UIAtlas::HasSprite(std::string_view sprite) const { return GetSprite(sprite) != nullptr; }

const UISpriteData* UIAtlas::GetSprite(std::string_view sprite) const {
    const auto found = index.find(std::string(sprite));
    return found == index.end() ? nullptr : &table[found->second];
}

Rect UIAtlas::UVRect(const UISpriteData& sprite) const {
    const float w = picture ? static_cast<float>(picture->width()) : 1.0f;
    const float h = picture ? static_cast<float>(picture->height()) : 1.0f;
    // Rows count down from the top but v grows upward, so the sprite's bottom edge is flipped. In
    // a 256x128 picture, a 32x32 sprite at (64, 32) gives u 0.25, v 1 - 64/128 = 0.5, size 0.125
    // by 0.25.
    return {sprite.x / w, 1.0f - (sprite.y + sprite.height) / h, sprite.width / w, sprite.height / h};
}

}  // namespace engine
