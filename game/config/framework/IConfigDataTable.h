#pragma once
// What the loader and the registry know of any table, whatever its record type.

#include <string>
#include <string_view>

namespace engine {
struct TextAsset;
}

namespace holdout {

class IConfigDataTable {
public:
    virtual ~IConfigDataTable() = default;

    virtual void BeginLoadAppend() = 0;
    virtual void Clear() = 0;
    virtual void EndLoadAppend() = 0;
    virtual const std::string& GetName() const = 0;
    virtual void LoadFromAsset(const engine::TextAsset* asset) = 0;
    virtual void LoadFromAssetPath(std::string_view path) = 0;
    virtual void LoadFromString(std::string_view content) = 0;

    virtual int count() const = 0;
    virtual bool isLoaded() const = 0;
};

}  // namespace holdout
