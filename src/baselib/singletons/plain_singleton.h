#pragma once

#include <memory>

namespace baselib {

/// The one object of a plain class T, which derives from this, made on first use. Main thread only.
/// Made again: only after Release, when the next use makes a fresh one and runs its Init.
template <class T>
class PlainSingleton {
 public:
  virtual ~PlainSingleton() = default;

  static T& Instance() {
    if (!s_instance) {
      s_instance = std::make_unique<T>();
      static_cast<PlainSingleton&>(*s_instance).Init();
    }
    return *s_instance;
  }

  /// Drops the instance without calling Dispose; the next use makes a fresh one.
  static void Release() { s_instance.reset(); }

  virtual void Init() {}
  virtual void Dispose() = 0;

 private:
  static inline std::unique_ptr<T> s_instance;
};

}  // namespace baselib
