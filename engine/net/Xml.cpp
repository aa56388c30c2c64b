/*
 * Parses text into a pugixml document, turning the parser's failure result into a message; on
 * success error is left as it was.
 */
#include "engine/net/Xml.h"

namespace engine::xml {

std::optional<pugi::xml_document> LoadDocument(std::string_view text, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    return document;
}

} // namespace engine::xml
