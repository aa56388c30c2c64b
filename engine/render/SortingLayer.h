#pragma once
// Named sorting layers. Within one render queue, items of a layer further down the table draw
// after (over) those of earlier layers. The table starts as "Default", "Par".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The stable id of a layer by name; 0 ("Default") for a name not in the table.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    // The layer's place in the drawing order; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static bool IsValid(int id);
    // Appends a layer (drawn after all others) and gives its id; the existing id for a known name.
    static int Add(std::string name);
    // Layer names in drawing order.
    static std::vector<std::string> layers();
};

}  // namespace engine
