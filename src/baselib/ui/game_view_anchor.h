#pragma once

#include <optional>

#include "baselib/ui/usable_area_fitter.h"

namespace engine {
class Camera;
}

namespace baselib {

enum class GameViewAnchorPos { Top_Left, Top_Right, Top, Left, Right, Bottom, Bottom_Left, Bottom_Right, Center };

/// Pins an object of the world to a corner, an edge or the middle of the usable part of a camera's view.
class GameViewAnchor final : public UsableAreaFitter {
 public:
  static void Describe(Fields<GameViewAnchor>& fields);

  /// The main camera by default.
  Ref<Camera> followCamera;
  GameViewAnchorPos anchorPostion = GameViewAnchorPos::Top_Left;

  /// Throws std::out_of_range for an anchor that is none of the enumeration's.
  void Refresh();

 private:
  /// What its place depends on.
  struct Situation {
    Rect safeArea;
    GameViewAnchorPos anchorPos;
    Vec2 screenSize;
    Vec3 lossyScale;

    bool operator==(const Situation&) const = default;
  };

  void Update() override { Refresh(); }

  std::optional<Situation> m_last;
};

}  // namespace baselib
