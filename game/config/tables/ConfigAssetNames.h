#pragma once
// The names of the models, clips, pictures, sounds and effects that the loaded tables give: the
// assets that the art and sound tools must make. Each name is listed once, in table order.

#include <string>
#include <vector>

namespace holdout {

class ConfigManager;

class ConfigAssetNames {
public:
    struct Entry {
        std::string kind;  // "weapon model", "weapon clip", "sound", "pooled effect", ...
        std::string name;  // the resource path or the sprite name
    };

    static std::vector<Entry> List(const ConfigManager& registry);
};

}  // namespace holdout
