#pragma once

#include "commonui/common.h"

namespace engine {
class Image;
}

namespace commonui {

/// A large more-games button, with a face for Chinese stores and one for the others. The platform is told while one
/// exists.
/// Kept as part of the game's named set, though no scene places it.
class MoreGameBigButton final : public Component {
 public:
  static void Describe(Fields<MoreGameBigButton>& fields);

  static bool isChinese();

  Ref<Image> zh;
  Ref<Image> en;

 private:
  void Created() override;
  void Started() override;
  void Destroyed() override;
};

}  // namespace commonui
