#pragma once

namespace core {

/// The game's global constants, and the switches that a developer may throw.
class Config {
 public:
  /// Toggled by the hidden gesture: rewarded videos pay at once, and the developer's aids show.
  static inline bool DEBUG = false;
  /// Overwrites every save with its defaults instead of reading it.
  static inline bool START_OVER = false;
  /// Fills the wallet when it is read.
  static inline bool SHOW_ME_THE_MONEY = false;
  static inline bool TRACKING_ENABLED = true;
  static inline bool VERBOSE_LOGS = false;
  static inline bool HINTS_ENABLED = true;

  /// Of a full-screen fade, in seconds.
  static constexpr float FADE_DURATION = 0.5f;

  /// What Wallet::Reset gives. A new game starts with nothing.
  static constexpr int STARTING_DIAMONDS = 3;
  static constexpr int STARTING_KEYS = 0;
  /// Each balance under SHOW_ME_THE_MONEY.
  static constexpr int FULL_WALLET = 1000;

  /// For one, two and three taps.
  static constexpr float WUFFET_WALK_SPEED = 8;
  static constexpr float WUFFET_RUN_SPEED = 15;
  static constexpr float WUFFET_RUNFAST_SPEED = 20;
  static constexpr float WUFFET_WALK_ANIM_TIMESCALE = 1.5f;
  static constexpr float WUFFET_RUN_ANIM_TIMESCALE = 1.5f;
  static constexpr float WUFFET_RUNFAST_ANIM_TIMESCALE = 2.5f;
  static constexpr float WUFFET_WALK_AUDIO_PITCH = 0.5f;
  static constexpr float WUFFET_RUN_AUDIO_PITCH = 0.85f;
  static constexpr float WUFFET_RUNFAST_AUDIO_PITCH = 1.25f;

  static constexpr float VOLUME = 1;
  /// Sounds are wholly positional, and fade evenly between these two distances.
  static constexpr float SOUND_SPATIAL_BLEND = 1;
  static constexpr float MIN_SOUND_ATTENUATION_DIST = 0;
  static constexpr float MAX_SOUND_ATTENUATION_DIST = 50;
};

}  // namespace core
