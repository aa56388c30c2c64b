#pragma once
// Creates a table in its slot and fills it from resources. A slot that already holds a
// table is left alone, whether its load succeeded or failed: there is no retry.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/framework/IConfigDataTable.h"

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
        return LoadInto(*slot, dataPaths);
    }

    // Reads the resources, in order, into one table as one load.
    static std::optional<std::string> LoadInto(IConfigDataTable& table,
                                               std::initializer_list<std::string_view> dataPaths);
};

}  // namespace holdout
