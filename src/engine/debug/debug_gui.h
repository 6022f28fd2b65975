#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

/// Immediate-mode windows for developers, drawn over everything. Positions are pixels from the top left of the
/// screen. Widgets are called from OnGui handlers only, which run once a frame after LateUpdate, so that presses reach
/// them in headless runs too.
///
///     DebugGui::OnGui.Add(this, [this] { if (DebugGui::BeginArea("Log", rect, BLACK)) ...; DebugGui::EndArea(); });
class DebugGui {
 public:
  /// While nobody listens, no frame of the windows is made or drawn.
  static inline Event<> OnGui;

  /// Sets the windows up on first use: after it, OnGui is raised and what it built is drawn.
  static void Start();

  /// A window without a frame over the rectangle, its content `padding` pixels in from each side (by default the
  /// windows' own). Always matched by EndArea.
  static void BeginArea(const std::string& id, const Rect& area, Color background,
                        std::optional<float> padding = std::nullopt);
  static void EndArea();
  /// A scrolling part of the rest of the area. The position is set from `scroll`, and with `keepsScroll` the view's
  /// own scrolling is written back.
  static void BeginScrollView(const std::string& id, Vec2& scroll, bool keepsScroll);
  static void EndScrollView();
  /// A grid of buttons; the index of the one pressed in this frame, else `selected`.
  static int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float minHeight);
  static bool Button(const std::string& label, Vec2 size);
  static void SameLine();
  /// Wrapped text that cannot be edited.
  static void Label(const std::string& text, Color color = WHITE);
  /// How far a drag that began inside the rectangle moved in this frame; zero otherwise. The drag is then used up.
  static Vec2 DragIn(const Rect& area);
};

}  // namespace engine
