#pragma once

#include <limits>

#include "core/input/movement_hold.h"
#include "engine/audio/sound_source.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "engine/tween/curve.h"
#include "world/common.h"

namespace engine {
class Sprite;
}

namespace world {

/// The king's bubble, which grows to show a picture and pops when it is tapped.
class SpeechBubble final : public Component, public PressHandler, public ReleaseHandler {
 public:
  enum class BubbleState { Idle, Scaling };

  static void Describe(Fields<SpeechBubble>& fields);

  void ChangeTargetScale(bool isDisappearing);
  void Hide();
  /// Grows with the attention picture, unless it shows it already; a bubble that a tap popped grows again a little
  /// later.
  void IndicateNewQuest();
  void IndicateQuestTarget(Picture picture);
  void PlaySound(SoundClip clip);

  /// It is shown, or growing.
  bool IsShowingInfo() const { return m_isShowingInfo; }

 private:
  void Created() override;
  void Started() override { ChangeTargetScale(true); }
  void Update() override;
  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;

  Curve m_bubbleScaleCurve{1};
  SoundClip m_tapBubbleSound;
  Ref<Sprite> m_bubbleThumbnailSprite;
  Picture m_attentionSprite;

  Ref<SoundSource> m_as;
  BubbleState m_currentState = BubbleState::Idle;
  Vec3 m_initScale{1};
  Vec3 m_targetScale{0};
  float m_currentCurveTime = 0;
  bool m_isShowingInfo = false;
  /// Seconds since a tap popped it.
  float m_sincePopped = std::numeric_limits<float>::infinity();
  /// While a finger is on it.
  core::MovementHold m_hold;
};

}  // namespace world
