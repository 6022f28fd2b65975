#pragma once

#include <string_view>

#include "commonui/common.h"

namespace engine {
class Graphic;
class SoundSource;
class UiRect;
}  // namespace engine

namespace commonui {

/// A popup whose body grows out of the object that it was opened from, with a spring, and shrinks back into it when
/// closed. While it moves, its mask takes every touch; its close control is wired up when it starts. Subclasses or
/// their factories start Open, and subclasses wire their own controls in an override of Start that ends by awaiting
/// this one's.
class BasePanel : public Component {
 public:
  static void Describe(Fields<BasePanel>& fields);

  /// When the body begins to grow.
  Callback OnOpened;
  /// When it has shrunk away, just before the panel is destroyed.
  Callback OnClosed;

  /// Shrinks back towards the origin and then destroys the panel. Only the first call counts.
  void Close();

 protected:
  void Started() override;

  /// The panel's first frame.
  virtual Routine Start();
  /// With no target it grows where it stands.
  Routine Open(Ref<Object> target = nullptr);
  /// When it has grown and its buttons have had their turn.
  virtual void OnOpenReady() {}
  virtual Routine DoBtnActions();

  void ChangeMask(bool isOpen, bool isShowLoading = false);
  /// Does nothing while the panel's source is playing, or when it has none.
  void PlaySound(std::string_view clipName);

  Ref<UiRect> mRectTransform() const;
  Ref<SoundSource> mAudioSource() const;

  /// What it opens from and closes back to.
  Ref<Object> mOrigin;
  Ref<UiRect> container;

 private:
  void OnCloseClicked();
  Routine CloseTowards(Ref<Object> target);

  Ref<UiRect> m_maskLayer;
  Ref<UiRect> m_maskLoadingLayer;
  Ref<Graphic> m_closeBtn;
  bool m_isClosing = false;
};

}  // namespace commonui
