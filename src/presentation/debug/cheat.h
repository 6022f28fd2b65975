#pragma once

#include <array>
#include <vector>

#include "presentation/common.h"

namespace engine {
class Label;
}

namespace presentation {

/// Listens for two hidden sequences of taps on the screen's edges: one switches debug mode, the other the whole HUD. A
/// label beneath it confirms each.
class Cheat final : public Component {
 public:
  enum class Edge { Left, Right };
  using Pattern = std::array<Edge, 6>;

  static constexpr Pattern DEBUG_MODE_PATTERN{Edge::Left, Edge::Left,  Edge::Right,
                                              Edge::Left, Edge::Right, Edge::Right};
  static constexpr Pattern HIDE_UI_PATTERN{Edge::Right, Edge::Right, Edge::Left, Edge::Right, Edge::Left, Edge::Left};

 private:
  void Created() override;
  void Update() override;

  void Tapped(Edge edge);
  void ToggleDebugMode();
  void ToggleHud();
  void Confirm(std::string_view subject, bool isOn);
  Routine FadeMessage();

  Ref<Label> m_text;
  /// The taps of the running attempt.
  std::vector<Edge> m_input;
  float m_timeoutTimer = 0;
  Routine m_fade;
};

}  // namespace presentation
