#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Bakes each sound of sounds/*.sounds to sounds/NAME.ogg and each music/NAME.abc to music/NAME.ogg, and lists their
/// lengths, loudness and peaks in sounds/report.txt.
void PlanSounds(Plan& plan);

}  // namespace bake
