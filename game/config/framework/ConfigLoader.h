#pragma once
// Creates a table in its slot and fills it from resources. A slot that already holds a
// table is left alone, whether its load succeeded or failed: there is no retry.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace holdout {

class ConfigLoader {
public:
    // Failures are logged as "Load Config <name> Error = <error>" and not passed on; the table
    // keeps what it had read. The error text is returned for the registry's report.
    template <class Table>
    static std::optional<std::string> LoadDataConfig(std::unique_ptr<Table>& slot,
                                                     std::initializer_list<std::string_view> dataPaths) {
        if (slot) {
            return std::nullopt;
        }
        slot = std::make_unique<Table>();
        Table& table = *slot;
        try {
            table.BeginLoadAppend();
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
};

}  // namespace holdout
