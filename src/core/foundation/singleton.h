#pragma once

#include "core/common.h"

namespace core {

/// A component that scenes place and of which one lives at a time: while it does, a newcomer destroys its own object.
/// Made again: never by this base; once the instance is destroyed, the next one that a scene places takes its place.
template <class T>
class Singleton : public Component {
 public:
  /// None until a scene has placed one, and again once that is destroyed.
  static Ref<T> Instance() { return s_instance; }

  /// An override calls this first.
  void Created() override {
    if (s_instance && !IsInstance()) {
      Owner().Destroy();
    } else {
      s_instance = static_cast<T*>(this);
    }
  }

 protected:
  /// False for a newcomer, which lingers until the end of its first frame.
  bool IsInstance() const { return s_instance == this; }

  static inline Ref<T> s_instance;
};

}  // namespace core
