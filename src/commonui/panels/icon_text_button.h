#pragma once

#include <string_view>

#include "commonui/common.h"
#include "engine/render/picture.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace commonui {

/// A button with a picture and a caption from the text table.
/// Kept as part of the game's named set, though no scene places it.
class IconTextButton : public Component {
 public:
  static void Describe(Fields<IconTextButton>& fields);

  /// Changes only what is given. A click replaces the button's earlier press and release handlers; a font size of 0
  /// keeps the caption's own.
  void Set(Picture iconSprite = {}, std::string_view nameKey = {}, Callback onClick = nullptr, float fontSize = 0);

  Ref<Label> btnName;
  Ref<Image> icon;
};

}  // namespace commonui
