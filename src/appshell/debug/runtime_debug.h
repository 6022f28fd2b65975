#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appshell/common.h"
#include "baselib/settings/command_pos_enum.h"

namespace appshell {

/// A hidden command: an invisible watcher of presses that flips its state when the screen's corners and edges are
/// pressed in its sequence. The sequences are a developer's shortcut, not a lock.
class RuntimeDebug final : public Component {
 public:
  using Sequence = std::vector<baselib::CommandPosEnum>;

  static void Describe(Fields<RuntimeDebug>& fields);

  /// A new object of that name, kept across scene loads.
  static RuntimeDebug& CreateRuntimeCommand(const std::string& cmdName, const Sequence& cmds,
                                            std::function<void(bool)> onEnableStateChanged);

  /// The hit radius, as a share of the screen's width.
  float areaRatio = 0.2f;
  Sequence CommandPositions;
  /// With the new state, after each completed sequence.
  Event<bool> OnEnableStateChanged;

  /// One more handler: earlier ones stay.
  void SetOnEnableStateChangedCallback(std::function<void(bool)> callback);

  bool IsSomethingEnabled() const { return m_isSomethingEnabled; }
  int AreaInPixel() const { return m_areaInPixel; }
  /// Whether the pointer lies within the hit radius of that place on the screen as it is now.
  bool ValidateClickPos(baselib::CommandPosEnum targetPosEnum) const;
  /// Where each place lies, in pixels from the bottom left.
  static Vec2 PointOf(baselib::CommandPosEnum position, Vec2 screenSize);

 private:
  void Started() override;
  void Update() override;

  std::size_t m_currentInx = 0;
  int m_areaInPixel = 0;
  bool m_isSomethingEnabled = false;
};

}  // namespace appshell
