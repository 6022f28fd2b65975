/*
 * Reads whole numbers and fractions through the same ParseNumber, so both follow one set of rules.
 */
#include "appshell/bridge/bridge_text.h"

#include "baselib/text/parse_number.h"

namespace appshell {

std::optional<int> BridgeText::ToInt(std::string_view text) { return baselib::ParseNumber<int>(text); }

std::optional<float> BridgeText::ToFloat(std::string_view text) { return baselib::ParseNumber<float>(text); }

}  // namespace appshell
