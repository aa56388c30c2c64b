#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::xml {

// None, with the parser's reason and byte offset in `error`, when the text is not XML.
std::optional<pugi::xml_document> LoadDocument(std::string_view text, std::string& error);

} // namespace engine::xml
