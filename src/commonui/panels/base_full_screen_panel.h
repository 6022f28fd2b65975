#pragma once

#include <string_view>

#include "commonui/common.h"

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasScaling;
class ParticleEmitter;
class SoundSource;
}  // namespace engine

namespace commonui {

/// A panel that covers the screen: it fits its content to the screen's shape, fades in and out, can be locked against
/// touches, and offers one-shot callbacks for the beginning and end of opening and closing. It is made hidden, and
/// destroyed at the end of Close.
/// Kept as part of the game's named set, though no scene places it.
class BaseFullScreenPanel : public Component {
 public:
  static void Describe(Fields<BaseFullScreenPanel>& fields);

  virtual void Open(bool withAnime = true);
  virtual void Close(bool withAnime = true);

  /// Each lock takes one unlock before touches count again.
  void LockTouch();
  void UnlockTouch();

 protected:
  void Created() override;
  void Destroyed() override;

  /// Each callback runs once, at the next raising of its event, in the order they were registered.
  virtual void RegisterOnBeginOpen(Callback callback);
  virtual void RegisterOnEndOpen(Callback callback);
  virtual void RegisterOnBeginClose(Callback callback);
  virtual void RegisterOnEndClose(Callback callback);

  /// Plays over whatever the panel's source is playing.
  void PlaySound(std::string_view clipPath);
  /// An effect from the template at `particlePath`, shrunk as the content is on a screen narrower than the design.
  Ref<ParticleEmitter> LoadParticle(std::string_view particlePath, Object& parent);

  Event<> OnBeginOpen;
  Event<> OnEndOpen;
  Event<> OnBeginClose;
  Event<> OnEndClose;

  Ref<Canvas> RootCanvas;
  /// Its reference size is the design's.
  Ref<CanvasScaling> RootCanvasScaler;
  Ref<CanvasGroup> ContainerCanvasGroup;
  Ref<Object> BgImgNode;
  Ref<Object> EntityNode;

  int _mLockCount = 0;
  Ref<SoundSource> _mAudioSource;

  /// Screen width over height, the design's, and the second over the first: shared, and worked out again by each panel
  /// that is made.
  static inline float _mCurResolutionRatio = 1;
  static inline float _mReferenceResolutionRatio = 1;
  static inline float _mFitRatio = 1;

 private:
  void RegisterOnce(Event<>& event, Callback callback);
  void FitToScreen() const;
  void SetTouchable(bool isTouchable) const;
};

}  // namespace commonui
