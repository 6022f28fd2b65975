#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "bake/driver/sources.h"
#include "bake/sound/layer.h"

namespace bake {

/// The sounds of a set of sounds files. A recipe from any of the files may be used in all of them.
class RecipeBook {
 public:
  explicit RecipeBook(std::span<const Source* const> sources);

  /// Each has its name as its only word. A line that uses a recipe holds that recipe's lines, with the words filled in.
  const std::vector<Layer>& Sounds() const { return m_sounds; }

 private:
  void Read(const Source& source);
  void Add(Layer entry);
  void Expand(Layer& layer, int depth) const;

  std::map<std::string, Layer> m_recipes;
  std::vector<Layer> m_sounds;
};

}  // namespace bake
