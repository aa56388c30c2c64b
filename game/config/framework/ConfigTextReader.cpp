/*
 * Cuts a table text into lines and words the errors for lines and cells that do not read.
 * ReadRecords draws its lines from one LineCursor and counts them from 1. That count reaches the
 * Throw functions here, which end the read with a ConfigFormatError.
 */
#include "game/config/framework/ConfigTextReader.h"

namespace holdout::configtext {

namespace {

std::string Where(int lineNumber, std::string_view field) {
    return "Line " + std::to_string(lineNumber) + ", field [" + std::string(field) + "]: ";
}

// Long cells are cut in error texts: they only have to be found in the file.
constexpr size_t kQuotedCellLength = 40;

}  // namespace

bool LineCursor::Next(std::string_view& line) {
    if (position >= text.size()) {
        return false;
    }
    size_t end = position;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
        ++end;
    }
    if (end == text.size()) {
        line = text.substr(position);
        position = text.size();
        return true;
    }
    line = text.substr(position, end - position);
    position = end + 1;
    // CR LF is one line end: without this skip the LF would come back as an empty line, which
    // ReadRecords rejects. For "a\r\nb" the position moves from 2 to 3, where "b" starts.
    if (text[end] == '\r' && position < text.size() && text[position] == '\n') {
        ++position;
    }
    return true;
}

bool IsCommentLine(std::string_view line) { return configcells::TrimBlanks(line).starts_with("//"); }

void ThrowEmptyLine(int lineNumber) {
    throw ConfigFormatError("Line " + std::to_string(lineNumber) + ": empty line");
}

void ThrowMissingCell(int lineNumber, std::string_view field) {
    throw ConfigFormatError(Where(lineNumber, field) + "missing cell");
}

void ThrowEmptyCell(int lineNumber, std::string_view field) {
    throw ConfigFormatError(Where(lineNumber, field) + "empty cell");
}

void ThrowBadCell(int lineNumber, std::string_view field, std::string_view cell, std::string_view typeLabel,
                  bool quoteCell) {
    std::string shown = "the cell";
    if (quoteCell) {
        // A cell of 40 characters is shown whole; one of 41 loses its last and gets "..." instead.
        shown = "\"" + std::string(cell.substr(0, kQuotedCellLength)) + (cell.size() > kQuotedCellLength ? "...\"" : "\"");
    }
    throw ConfigFormatError(Where(lineNumber, field) + shown + " is not " + std::string(typeLabel));
}

}  // namespace holdout::configtext
