#pragma once

#include <string>

#include "appshell/common.h"

namespace appshell {

/// How the 2D sound manager plays one sound.
struct SoundBaseInfo {
  static void Describe(Fields<SoundBaseInfo>& fields);

  /// The last effect and the last variant chosen are remembered under it.
  std::string Key;
  std::string Category;
  /// Clip names joined by ":", each a variant.
  std::string Name;
  /// "NoRepetitionRandom", "NormalRandom", or anything else for the variants in turn.
  std::string PlayMode;
  float Duration = 0;
  /// Before it starts, and before its fade-in.
  float Delay = 0;
  bool IsLoop = false;
  /// Sound keys joined by ",": while one of them plays, this one does not start.
  std::string MutexSoundID;
  /// Sound keys joined by ",", stopped before this one starts.
  std::string MutexAndStopSoundID;
  float Volume = 0;
  int FadeInCurveId = 0;
  int FadeOutCurveId = 0;
  float FadeInTime = 0;
  float FadeOutTime = 0;
  float PitchMin = 0;
  float PitchMax = 0;
};

}  // namespace appshell
