#pragma once

#include <string>
#include <vector>

#include "home/common.h"

namespace engine {
class Image;
}

namespace world {
class PortableItem;
}

namespace home {

class DailyBonusAwardOverlay;
class DailyBonusClaimButton;
class DailyBonusTracker;

/// The calendar on which the day's creature is claimed. It opens with its scene when a day is due, and closes only
/// after the claim; otherwise it destroys itself.
class DailyBonusPanel final : public Component {
 public:
  /// It opens as it is created, and needs the creature, the HUD and the strip to be there.
  static constexpr int ORDER = 100;
  static void Describe(Fields<DailyBonusPanel>& fields);

  /// A second after the camera has turned to what was claimed.
  static inline Event<> OnCameraFocusedAward;
  /// The first run's opening, which waits for the first claim when no creature is there to take it. The tutorial
  /// sets it.
  static inline Callback BeginTutorial;
  /// Whether this scene's calendar is open; known from the first Started hook on.
  static bool IsShowing() { return s_shown && s_shown->m_isOpen; }

  Event<> OnPanelClose;

  void ShowPanelButtons();
  /// Any button claims the day that is due.
  void ClaimDailyBonus();
  void ClosePanel();

 private:
  void Loaded() override;
  void Created() override;

  void OpenPanel();
  Routine AppearButtons();
  Routine HideButtons();
  void GiveDailyBonus(const std::string& skin);
  void PutEggInBasket(const std::string& skin);
  void FocusOnTargetWhenClosed(Ref<Object> target) { StartRoutine(FocusAfterClosing(target)); }
  Routine FocusAfterClosing(Ref<Object> target);
  Routine FinishClosing();

  static inline Ref<DailyBonusPanel> s_shown;

  Ref<Object> m_panel;
  Ref<DailyBonusTracker> m_tracker;
  Ref<DailyBonusAwardOverlay> m_overlay;
  std::vector<Ref<DailyBonusClaimButton>> m_claimButtons;
  Ref<Image> m_blackOverlay;
  Template<world::PortableItem> m_islandEggPrefab;

  int m_availableIndex = 0;
  bool m_isAvailableToOpen = false;
  bool m_isOpen = false;
  bool m_hasTaken = false;
  bool m_wasFocusReported = false;
  Routine m_appearing;
};

}  // namespace home
