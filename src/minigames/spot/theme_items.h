#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "minigames/common.h"
#include "minigames/spot/spot_correct_data.h"

namespace minigames {

/// Every item picture of one theme, from which the table draws its targets.
struct ThemeItems {
  static void Describe(Fields<ThemeItems>& fields) {
    fields.Required("theme", &ThemeItems::theme);
    fields.Required("themeSprites", &ThemeItems::themeSprites);
  }

  SpotMinigameTheme theme = SpotMinigameTheme::Jungle;
  std::vector<Picture> themeSprites;
};

}  // namespace minigames
