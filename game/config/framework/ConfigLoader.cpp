/*
 * Runs one table load over a list of resource paths and turns a thrown error into a log line and a
 * returned text.
 */
#include "game/config/framework/ConfigLoader.h"

#include <exception>

#include "engine/core/Log.h"

namespace holdout {

std::optional<std::string> ConfigLoader::LoadInto(IConfigDataTable& table,
                                                  std::initializer_list<std::string_view> dataPaths) {
    try {
        table.BeginLoadAppend();
        // A throw from one path skips the later paths and EndLoadAppend.
        for (const std::string_view path : dataPaths) {
            table.LoadFromAssetPath(path);
        }
        table.EndLoadAppend();
    } catch (const std::exception& error) {
        std::string text = error.what();
        engine::Log::Error("Load Config " + table.GetName() + " Error = " + text);
        return text;
    }
    return std::nullopt;
}

}  // namespace holdout
