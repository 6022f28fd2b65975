#pragma once

#include "engine/render/picture.h"
#include "minigames/common.h"

namespace engine {
class Image;
}

namespace minigames {

/// The picture of an item, on a button of its own.
/// Kept as part of the game's named set, though no scene places it.
class DressupItemThumb final : public Component {
 public:
  static void Describe(Fields<DressupItemThumb>& fields);

  void Initialize(const Picture& sprite);

 private:
  Ref<Image> m_thumb;
};

}  // namespace minigames
