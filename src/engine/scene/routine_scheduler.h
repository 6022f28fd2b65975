#pragma once

#include "engine/scene/routine.h"

namespace engine {

/// Starts routines and resumes them when their waits are over. Private to the scene module.
class RoutineScheduler {
 public:
  /// The moments of a frame at which routines resume.
  enum class Queue { FixedStep, Frame, EndOfFrame };

  static void Start(const Routine& routine);
  static void ResumeDue(Queue queue);
};

}  // namespace engine
