#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Bakes each sound of sounds/*.sounds to sounds/NAME.ogg and each music/NAME.abc to music/NAME.ogg, lists their
/// lengths, loudness and peaks in sounds/report.txt, and writes the settings that bind the game's enumerations to them.
void PlanSounds(Plan& plan);

}  // namespace bake
