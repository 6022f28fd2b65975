/*
 * Each layer makes itself current when built; Current falls back on a silent one when there is
 * none.
 */
#include "appshell/bridge/android_layer.h"

namespace appshell {

AndroidLayer& AndroidLayer::Current() {
  if (s_current) return *s_current;
  static AndroidLayer silent;
  return silent;
}

AndroidLayer::AndroidLayer() { s_current = this; }

AndroidLayer::~AndroidLayer() {
  // The end of an older layer leaves a newer one current.
  if (s_current == this) s_current = nullptr;
}

}  // namespace appshell
