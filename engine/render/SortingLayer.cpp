/*
 * Looks up sorting layers by linear search in one static table. A layer's index there is its
 * drawing position, while its id is what renderers store; GetLayerValueFromID turns the second
 * into the first for the sort keys.
 */
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
struct Layer {
    std::string name;
    int id;
};

// In drawing order; ids are given in creation order and never reused.
std::vector<Layer>& Table() {
    static std::vector<Layer> table{{"Default", 0}, {"Par", 1}};
    return table;
}
}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    for (const Layer& layer : Table()) {
        if (layer.name == name) {
            return layer.id;
        }
    }
    // The fallback is also the id of "Default", so the result alone cannot tell a miss from a
    // match.
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& layer : Table()) {
        if (layer.id == id) {
            return layer.name;
        }
    }
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool SortingLayer::IsValid(int id) { return !IDToName(id).empty(); }

int SortingLayer::Add(std::string name) {
    auto& table = Table();
    for (const Layer& layer : table) {
        if (layer.name == name) {
            return layer.id;
        }
    }
    // The size before the push is the next free id: the first layer added to the starting two gets
    // 2. This holds only while layers are never removed.
    const int id = static_cast<int>(table.size());
    table.push_back({std::move(name), id});
    return id;
}

std::vector<std::string> SortingLayer::layers() {
    std::vector<std::string> names;
    for (const Layer& layer : Table()) {
        names.push_back(layer.name);
    }
    return names;
}

}  // namespace engine
