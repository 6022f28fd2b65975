#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// A caption as a template writes it: `{text: TAP_TO_PLAY, color: "#ffffff"}`. Unset, it is empty and clear.
struct LabelInfo {
  static void Describe(Fields<LabelInfo>& fields) {
    fields.Optional("text", &LabelInfo::text);
    fields.Optional("color", &LabelInfo::color);
  }

  std::string text;
  Color color{0, 0, 0, 0};
};

/// A home for helpers on captions; it has none yet.
class LabelInfoExtensions {};

}  // namespace commonui
