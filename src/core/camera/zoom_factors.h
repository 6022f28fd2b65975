#pragma once

namespace core {

/// How near a focus brings the camera.
enum class ZoomFactors { None, Far, Medium, Close, VeryClose };

/// The share of the ordinary field of view that is left.
constexpr float FieldOfViewShare(ZoomFactors zoom) {
  constexpr float SHARES[] = {1, 0.9f, 0.75f, 0.5f, 0.3f};
  return SHARES[static_cast<int>(zoom)];
}

}  // namespace core
