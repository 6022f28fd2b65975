#pragma once

#include "home/common.h"

namespace presentation {
class Hint;
}

namespace home {

/// The hand that keeps tapping on a plot or a robot until it is removed.
class TapHint {
 public:
  /// As a child of `parent`, which it also points at when there is no target. Nothing while it is shown already.
  void Show(Object& parent, Ref<Object> target);
  void Remove();
  bool IsShown() const { return static_cast<bool>(m_hint); }

 private:
  Ref<presentation::Hint> m_hint;
};

}  // namespace home
