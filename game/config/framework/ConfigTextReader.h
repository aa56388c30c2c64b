#pragma once
// The table text format shared by every table: lines end with LF, CR LF or CR; the record
// type's header lines are skipped whatever they hold; some record types skip "//" comment
// lines; every other line is one record, and an empty line is an error. Cells are split at
// single TABs without quoting; every read column but the last must be followed by a TAB, and
// the last takes the rest of the line, further TABs included. Any error rejects the whole
// text: no record of it is returned.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "game/config/framework/ConfigCells.h"
#include "game/config/framework/ConfigColumns.h"

namespace holdout {

// A table text that does not read; the text names the line and the field.
class ConfigFormatError : public engine::FormatError {
public:
    using engine::FormatError::FormatError;
};

namespace configtext {

// Splits a text into lines. A line end at the very end of the text does not start a further
// (empty) line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text(text) {}
    bool Next(std::string_view& line);

private:
    std::string_view text;
    size_t position = 0;
};

bool IsCommentLine(std::string_view line);

[[noreturn]] void ThrowEmptyLine(int lineNumber);
[[noreturn]] void ThrowMissingCell(int lineNumber, std::string_view field);
[[noreturn]] void ThrowEmptyCell(int lineNumber, std::string_view field);
[[noreturn]] void ThrowBadCell(int lineNumber, std::string_view field, std::string_view cell,
                               std::string_view typeLabel, bool quoteCell);

// Walks the cells of one line for the read columns of a record type.
template <class R>
class CellCursor {
public:
    CellCursor(std::string_view line, int lineNumber) : rest(line), lineNumber(lineNumber) {}

    template <class Field>
    void Read(const Column<R, Field>& column, R& record) {
        const std::string_view cell = NextCell(column.name);
        Field& field = record.*column.member;
        if constexpr (std::is_same_v<Field, std::string>) {
            field.assign(cell);
        } else if (configcells::IsBlank(cell)) {
            if (!column.hasEmptyValue) {
                ThrowEmptyCell(lineNumber, column.name);
            }
            field = column.emptyValue;
        } else if (!configcells::Convert(cell, field)) {
            ThrowBadCell(lineNumber, column.name, cell, configcells::TypeLabel<Field>(),
                         !RecordFormat<R>::secretCells);
        }
    }

    template <class Field>
    void Read(const NotRead<R, Field>&, R&) {}

private:
    std::string_view NextCell(std::string_view field) {
        if (exhausted) {
            ThrowMissingCell(lineNumber, field);
        }
        ++readIndex;
        if (readIndex == RecordFormat<R>::readColumnCount) {
            exhausted = true;
            return rest;
        }
        const size_t tab = rest.find('\t');
        if (tab == std::string_view::npos) {
            exhausted = true;
            return rest;
        }
        const std::string_view cell = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
        return cell;
    }

    std::string_view rest;
    int lineNumber;
    size_t readIndex = 0;
    bool exhausted = false;
};

template <class R>
std::vector<std::unique_ptr<R>> ReadRecords(std::string_view content) {
    using Format = RecordFormat<R>;
    static constexpr auto columns = R::Columns();
    std::vector<std::unique_ptr<R>> records;
    LineCursor lines(content);
    std::string_view line;
    int lineNumber = 0;
    while (lines.Next(line)) {
        ++lineNumber;
        if (lineNumber <= Format::headerLines) {
            continue;
        }
        if (Format::skipsCommentLines && IsCommentLine(line)) {
            continue;
        }
        if (line.empty()) {
            ThrowEmptyLine(lineNumber);
        }
        auto record = std::make_unique<R>();
        CellCursor<R> cells(line, lineNumber);
        std::apply([&](const auto&... column) { (cells.Read(column, *record), ...); }, columns);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace configtext
}  // namespace holdout
