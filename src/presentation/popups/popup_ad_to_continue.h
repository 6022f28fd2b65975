#pragma once

#include <string>

#include "presentation/popups/popup.h"
#include "presentation/popups/reward_video_gate.h"

namespace presentation {

/// Offers to go on with a lost minigame for a rewarded video. It stays open when the video does not pay.
class PopupAdToContinue : public Popup {
 public:
  static void Describe(Fields<PopupAdToContinue>& fields);

  Event<> OnWatchChosen;
  Event<> OnQuitChosen;

  void WatchAd();
  /// Starts the minigame again.
  void Leave() { CloseAndRestart(OnQuitChosen); }

 private:
  void Update() override { m_gate.Poll(); }

  std::string m_watchAdKey = "ContinueMinigame_RrwardVideo";
  RewardVideoGate m_gate;
};

/// The jumper's offer, a class of its own so that it can have a template of its own.
class PopupAdToContinueJumper final : public PopupAdToContinue {};

/// The spot game's offer.
class PopupAdToContinueSpotCorrect final : public PopupAdToContinue {};

}  // namespace presentation
