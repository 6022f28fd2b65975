#pragma once

#include "platform/dialogs/dialog.h"

namespace engine {
class Image;
}

namespace platform {

/// What plays in place of a rewarded video: a picture and a countdown. Running out accepts it.
class VideoCard final : public Dialog {
 public:
  static void Describe(Fields<VideoCard>& fields);

  /// It is dismissed early, as if by its close button.
  bool skipsItself = false;

 private:
  void Update() override;

  Ref<Label> m_countdown;
  Ref<Image> m_progress;
  /// Counted in frames, so that time in the background is not time watched.
  int m_framesShown = 0;
};

}  // namespace platform
