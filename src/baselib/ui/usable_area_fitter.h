#pragma once

#include "baselib/common.h"

namespace baselib {

/// A phone whose notch a layout can be tried against on any screen.
enum class SimDevice { None, iPhoneX, iPhoneXsMax };

/// What the components that keep clear of a long screen's ends share. Areas are in pixels.
class UsableAreaFitter : public Component {
 public:
  static void Describe(Fields<UsableAreaFitter>& fields);

  SimDevice Sim = SimDevice::None;
  /// Along an axis that does not conform, the whole screen is used.
  bool ConformX = true;
  bool ConformY = true;

 protected:
  /// `start` less a margin at both ends of a long screen, or else the simulated phone's area.
  Rect UsableArea(Rect start) const;
  Rect Conformed(Rect area) const;
  void LogApplied(const Rect& area) const;
};

}  // namespace baselib
