#pragma once

#include "commonui/common.h"

namespace commonui {

/// Where an effect stands within its panel, as a template writes it: `{localPosition: [0, 40, 0], localScale: [2, 2,
/// 1]}`.
struct ParticleInfo {
  static void Describe(Fields<ParticleInfo>& fields) {
    fields.Optional("localPosition", &ParticleInfo::localPosition);
    fields.Optional("localScale", &ParticleInfo::localScale);
  }

  Vec3 localPosition{0};
  Vec3 localScale{1};
};

}  // namespace commonui
