#pragma once

#include <string_view>

#include "engine/storage/json.h"

namespace engine {

/// Reads an XML property list into the value model of JSON: a dictionary is an object, a date is its text and data is
/// a text of the decoded bytes. Throws FormatError.
Json ParsePropertyList(std::string_view xml);

}  // namespace engine
