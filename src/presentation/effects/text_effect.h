#pragma once

#include "engine/tween/gradient.h"
#include "presentation/common.h"

namespace engine {
class TextBlock;
}

namespace presentation {

/// Makes the words of the text on its object drift, runs colours through it, or fades it in from the right.
class TextEffect final : public Component {
 public:
  static void Describe(Fields<TextEffect>& fields);

  /// Starts the fade afresh.
  void AnimateAppearing();

 private:
  void Update() override;

  TextBlock& Text() const;
  Routine FadeIn();

  bool m_animateMoving = false;
  bool m_animateColor = false;
  float m_moveSpeed = 1;
  float m_colorSpeed = 1;
  float m_amplitude = 1;
  Gradient m_colorCycle;

  Routine m_fadeIn;
};

}  // namespace presentation
