#pragma once

#include "commonui/common.h"

namespace engine {
class TextureImage;
}

namespace commonui {

struct DisplayModel;

/// One wide picture of the promotion page's strip; a tap opens the game's store page.
class BannerItemScript final : public Component {
 public:
  static void Describe(Fields<BannerItemScript>& /*fields*/) {}

  /// The index is not used.
  void Setup(const DisplayModel& dm, int index);

 private:
  Ref<TextureImage> _rawImage;
};

}  // namespace commonui
