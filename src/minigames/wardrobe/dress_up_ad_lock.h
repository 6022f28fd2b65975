#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "minigames/common.h"

namespace engine {
class RigGraphic;
}

namespace minigames {

/// The cover of an item that a rewarded video frees.
class DressUpAdLock final : public Component, public ClickHandler {
 public:
  enum class AdLockState { DISABLED, WAITING, ENABLED };
  static void Describe(Fields<DressUpAdLock>& fields);

  Event<> OnClick;

  void Activate();
  /// Plays its opening and then goes.
  void PlayUnlock();
  void PlayUnavailable();
  void Remove() { Owner().DestroyNow(); }
  void OnAdFinished(bool success);

  void Clicked(const Pointer&) override { OnClick.Raise(); }

  AdLockState LockState() const { return m_lockState; }

 private:
  std::string m_afterAd;
  std::string m_notAvailable;
  AdLockState m_lockState = AdLockState::DISABLED;
  Ref<RigGraphic> m_skeletonGraphic;
};

}  // namespace minigames
