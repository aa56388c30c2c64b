#pragma once
// A texture holding many sprites and the table of where each lies. The atlas tool writes
// them at build time as NAME.png and NAME.json in assets/Atlases; they are looked for in the
// assets folder first, then among the generated assets.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture2D;

struct UISpriteData {
    std::string name;
    // In pixels, the rows counted from the picture's top.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Slice borders in pixels.
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    int borderTop = 0;
};

class UIAtlas {
public:
    // The atlas of that name, loaded once; nullptr (with a warning) when there is none.
    static std::shared_ptr<UIAtlas> Load(std::string_view name);
    // Folders searched, in order: <assets>/Atlases, then the build's generated Atlases.
    static std::vector<std::filesystem::path> SearchFolders();

    UIAtlas(std::string name, std::shared_ptr<Texture2D> texture, std::vector<UISpriteData> sprites);

    const std::string& name() const { return atlasName; }
    const std::shared_ptr<Texture2D>& texture() const { return picture; }
    bool HasSprite(std::string_view sprite) const;
    // nullptr when the atlas has no such sprite.
    const UISpriteData* GetSprite(std::string_view sprite) const;
    const std::vector<UISpriteData>& sprites() const { return table; }
    // The sprite's rectangle in texture coordinates (0, 0 at the bottom-left).
    Rect UVRect(const UISpriteData& sprite) const;

private:
    std::string atlasName;
    std::shared_ptr<Texture2D> picture;
    std::vector<UISpriteData> table;
    std::unordered_map<std::string, size_t> index;
};

}  // namespace engine
