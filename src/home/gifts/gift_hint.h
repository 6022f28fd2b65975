#pragma once

#include "home/common.h"

namespace presentation {
class Hint;
}

namespace home {

/// The hand that taps at a gift box for as long as it can be opened.
class GiftHint {
 public:
  /// It points at the box itself when there is no target. Nothing happens while it shows already.
  void Show(Object& box, Ref<Object> target);
  void Hide();

 private:
  Ref<presentation::Hint> m_hand;
};

}  // namespace home
