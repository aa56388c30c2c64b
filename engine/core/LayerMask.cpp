/*
 * Translates between layer names and numbers through one table shared by all callers, and builds
 * bit masks from names. The table is filled with its built-in names on first use, and SetLayerName
 * overwrites single entries.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> built{};
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Unnamed slots such as 3 are skipped, so an empty name gives -1. If two layers share a
        // name, the lower number wins.
        if (!names[layer].empty() && names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string{};
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("layer out of range");
    }
    Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit. "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
        if (layer >= 0) {
            mask |= 1 << layer;
        }
    }
    return mask;
}

}  // namespace engine
