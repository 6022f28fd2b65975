#pragma once

#include <string>
#include <vector>

#include "core/saves/character/daily_bonus_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/typeface.h"
#include "home/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace presentation {
class SkeletonGraphicsCustom;
class TweenAnimator;
}  // namespace presentation

namespace home {

/// One day of the calendar: its egg or, once claimed, its creature. It grows out of and shrinks into its left edge.
class DailyBonusClaimButton final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<DailyBonusClaimButton>& fields);

  /// On any click, whatever the day's state.
  Event<> OnClickConfirmed;

  /// Before it has started. Hides it until AnimateAppearing.
  void Initialize(bool isEnabled, bool alreadyClaimed);
  void AnimateAppearing();
  void AnimateDisappearing();
  void SetupFont();

  std::string RewardSkin() const;
  bool IsAvailable() const { return m_isAvailable; }
  bool HasFinishedAppearing() const { return m_hasFinishedAppearing; }

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  void Started() override { SetupThumbnail(); }
  void Update() override;

  void SetupThumbnail();
  /// Leaves it where it is on the screen.
  void SetPivot(Vec2 pivot);

  template <class T>
  const T& ByState(const T& claimed, const T& available, const T& unavailable) const {
    return m_isClaimed ? claimed : m_isAvailable ? available : unavailable;
  }

  Ref<Label> m_textComponent;
  Ref<presentation::TweenAnimator> m_godRaysAnimator;
  Ref<presentation::SkeletonGraphicsCustom> m_eggThumbNail;
  Ref<presentation::SkeletonGraphicsCustom> m_wuffetThumbnail;
  /// Shown only on a claimed day, and only on the day that is due.
  std::vector<Ref<Object>> m_wuffetRenderers;
  std::vector<Ref<Object>> m_dueRenderers;
  core::DailyBonusBabySkinName m_rewardSkinName = core::DailyBonusBabySkinName::Black;
  Typeface m_claimedFont;
  Typeface m_availableFont;
  Typeface m_unavailableFont;
  std::string m_claimedAnim = "Claimed";
  std::string m_availableAnim = "Available";
  std::string m_unavailableAnim = "Unavailable";

  Ref<presentation::TweenAnimator> m_tweenAnimator;
  bool m_hasFinishedAppearing = false;
  bool m_isAvailable = false;
  bool m_isClaimed = false;
};

}  // namespace home
