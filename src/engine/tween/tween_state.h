#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// A tween behind its handles: its settings, its clock, and either the change that it makes or a sequence's steps.
class TweenState {
 public:
  /// Shows the change at a progress of 0 to 1, or beyond.
  using Writer = std::function<void(float progress)>;
  /// Notes where things stand, when the tween begins.
  using Change = std::function<Writer()>;

  enum class Kind {
    /// Every pass starts from what the first one found.
    Absolute,
    /// Every pass starts from where things then stand.
    Relative,
  };

  static Tween Start(TweenTarget target, float seconds, Change change, Kind kind = Kind::Absolute);
  static Tween StartSequence(const std::vector<Tween>& steps);

  /// Advances every tween by a frame, in the order of their making.
  static void AdvanceAll();
  /// Visits every tween that has not been cleared away, and the steps of sequences.
  static void ForEach(const std::function<void(TweenState&)>& visit);

  bool IsRunning() const { return m_status == Status::Running && !target.IsGone(); }
  void Cancel();

  TweenTarget target;
  Ease ease = Ease::Linear;
  /// Replaces the easing.
  std::optional<Curve> curve;
  float delay = 0;
  /// Negative for no end.
  int loops = 1;
  bool pingPongs = false;
  bool isPaused = false;
  std::string id;
  std::vector<Callback> endCallbacks;

 private:
  enum class Status { Running, Finished, Cancelled };

  /// These return the time that is left over when it has finished.
  double Advance(double seconds);
  double AdvanceChange(double seconds);
  double AdvanceSteps(double seconds);

  void Show(float time);
  /// Counts a pass, and finishes after the last.
  void EndPass();
  void Rewind();
  void Visit(const std::function<void(TweenState&)>& visit);

  Status m_status = Status::Running;
  Kind m_kind = Kind::Absolute;
  bool m_isStep = false;
  float m_duration = 0;
  Change m_change;
  Writer m_write;
  std::vector<std::shared_ptr<TweenState>> m_steps;

  double m_waited = 0;
  double m_passTime = 0;
  int m_pass = 0;
};

}  // namespace engine
