/*
 * Gives the renderers checked access to the words and options of one line of a sounds file, and
 * reports failures at that line's place.
 */
#include "bake/sound/layer.h"

#include <algorithm>
#include <charconv>

#include <fmt/ranges.h>

#include "bake/driver/sources.h"

namespace bake {

void Layer::Fail(std::string_view reason) const { throw SourceError(file, line, reason); }

void Layer::AllowOptions(std::initializer_list<std::string_view> some,
                         std::initializer_list<std::string_view> more) const {
  for (const auto& [name, value] : options) {
    if (std::count(some.begin(), some.end(), name) + std::count(more.begin(), more.end(), name) == 0) {
      Fail(fmt::format("'{}' has no option '{}'", kind, name));
    }
  }
}

double Layer::Number(std::string_view option, double absent, double least, double most) const {
  // The absent value is not held to the range, so callers may pass one outside it to tell that the
  // option is missing.
  const auto found = options.find(option);
  return found == options.end() ? absent : ParseNumber(found->second, least, most);
}

double Layer::ParseNumber(std::string_view text, double least, double most) const {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number, so "0.2s" and an empty text fail. The range test is negated
  // so that NaN fails as well.
  if (error != std::errc() || end != text.end() || !(value >= least && value <= most)) {
    Fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
  }
  return value;
}

std::string Layer::Fingerprint() const {
  // File and line are left out, so moving a sound keeps its fingerprint. Options come sorted from
  // the map, so their written order does not count, while that of words and layers does.
  std::string text = fmt::format("{} {} {} (", kind, words, options);
  for (const Layer& layer : layers) text += layer.Fingerprint();
  return text + ")";
}

}  // namespace bake
