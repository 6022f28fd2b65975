/*
 * Parses sounds files into layers and hangs under each use of a recipe the lines of that recipe,
 * filled in. The constructor reads all sources before it expands anything, so a recipe may be used
 * above its definition or in another file. Read collects headings with their lines, Add sorts them
 * into sounds and recipes, and Expand then works on the sounds alone, leaving the recipes as
 * patterns.
 */
#include "bake/sound/recipe_book.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "bake/sound/effect.h"

namespace bake {
namespace {

// A sound's own lines are at depth 0, so recipes can nest eight deep; a ninth level is taken for a
// recipe that uses itself.
constexpr int DEEPEST_RECIPE = 8;

/// The words given to a recipe, by "$" and the name of its parameter.
using Arguments = std::map<std::string, std::vector<std::string>>;

// The first word is the kind, even if it holds a "=". Later words split at their first "=", so
// "a=b=c" is option "a" with the value "b=c". Blank text gives an empty kind, by which Read knows
// to skip the line.
Layer ParseLayer(const std::string& text, const Source& source, int line) {
  Layer layer{.file = source.file, .line = line};
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (layer.kind.empty()) {
      layer.kind = word;
    } else if (equals == std::string::npos) {
      layer.words.push_back(word);
    } else if (!layer.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      layer.Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
    }
  }
  return layer;
}

/// A "#" inside a word is a sharp.
std::string WithoutComment(const std::string& line) {
  return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

bool IsName(std::string_view name) {
  return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

/// The last parameter takes all the words that are left.
Arguments MatchArguments(const Layer& recipe, const Layer& use) {
  // The first word of a recipe's heading is its name, so its parameters start at index 1.
  const size_t count = recipe.words.size() - 1;
  if (use.words.size() < count || (count == 0 && !use.words.empty())) {
    use.Fail(fmt::format("'{}' takes {} words", use.kind, count));
  }
  Arguments arguments;
  for (size_t i = 0; i < use.words.size(); ++i) {
    // With parameters a and b and the words 1 2 3, `count` is 2: "$a" gets 1, and min(2, 2) and
    // min(3, 2) both lead to "$b", which gets 2 and 3.
    arguments["$" + recipe.words[std::min(i + 1, count)]].push_back(use.words[i]);
  }
  return arguments;
}

// Fills in the words and the option values; the kind and the option names stay as written. A "$"
// counts only at the start of a word, and the word is then replaced as a whole.
Layer FillIn(const Layer& pattern, const Arguments& arguments) {
  const auto wordsFor = [&](const std::string& word) {
    if (!word.starts_with('$')) return std::vector{word};
    if (!arguments.contains(word)) pattern.Fail(fmt::format("the recipe has no '{}'", word));
    return arguments.at(word);
  };
  Layer layer = pattern;
  layer.words.clear();
  for (const std::string& word : pattern.words) std::ranges::copy(wordsFor(word), std::back_inserter(layer.words));
  for (auto& [name, value] : layer.options) {
    const std::vector<std::string> words = wordsFor(value);
    // The last parameter may stand for several words, which can spread out among a layer's words
    // but not within one option.
    if (words.size() != 1) pattern.Fail(fmt::format("'{}' takes one word", name));
    value = words[0];
  }
  return layer;
}

}  // namespace

RecipeBook::RecipeBook(std::span<const Source* const> sources) {
  for (const Source* source : sources) Read(*source);
  for (Layer& sound : m_sounds) {
    for (Layer& layer : sound.layers) Expand(layer, 0);
  }
}

void RecipeBook::Read(const Source& source) {
  std::vector<Layer> entries;
  std::istringstream lines(source.text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    line = WithoutComment(line);
    ++number;
    // A line that starts without a space is a heading. What follows its colon is parsed as its
    // first layer, and if nothing does, the empty kind below skips it.
    if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0]))) {
      const size_t colon = line.find(':');
      entries.push_back(ParseLayer(line.substr(0, colon), source, number));
      line = colon == std::string::npos ? "" : line.substr(colon + 1);
    }
    Layer layer = ParseLayer(line, source, number);
    if (layer.kind.empty()) continue;
    if (entries.empty()) layer.Fail("expected 'sound NAME' or 'recipe NAME' first");
    entries.back().layers.push_back(std::move(layer));
  }
  // Add refuses an entry without layers, so it has to wait until the lines under each heading are
  // collected.
  for (Layer& entry : entries) Add(std::move(entry));
}

void RecipeBook::Add(Layer entry) {
  const bool isSound = entry.kind == "sound" && entry.words.size() == 1;
  const bool isRecipe = entry.kind == "recipe" && !entry.words.empty() && entry.options.empty();
  if (!isSound && !isRecipe) entry.Fail("expected 'sound NAME OPTIONS' or 'recipe NAME PARAMETERS'");
  const std::string name = entry.words[0];
  if (!IsName(name)) entry.Fail(fmt::format("'{}' is not a name of letters, digits and '_'", name));
  if (entry.layers.empty()) entry.Fail(fmt::format("'{}' has no layers", name));
  if (isSound) {
    // Two sounds of the same name pass here; PlanSounds refuses the second one.
    m_sounds.push_back(std::move(entry));
  } else if (IsBasicLayer(name) || !m_recipes.emplace(name, entry).second) {
    entry.Fail(fmt::format("there is a '{}' already", name));
  }
}

void RecipeBook::Expand(Layer& layer, int depth) const {
  if (IsBasicLayer(layer.kind)) return;
  const auto recipe = m_recipes.find(layer.kind);
  if (recipe == m_recipes.end()) layer.Fail(fmt::format("there is no recipe '{}'", layer.kind));
  if (depth == DEEPEST_RECIPE) layer.Fail(fmt::format("'{}' uses itself", layer.kind));
  const Arguments arguments = MatchArguments(recipe->second, layer);
  for (const Layer& pattern : recipe->second.layers) {
    // The new child is expanded in place. Its pattern has no children of its own, because the
    // recipes in the book are never expanded.
    Expand(layer.layers.emplace_back(FillIn(pattern, arguments)), depth + 1);
  }
}

}  // namespace bake
