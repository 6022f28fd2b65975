#include "core/install.h"

#include "core/sound/sound_interface.h"

namespace core {

void InstallCore() { RegisterComponents<SoundInterface>(); }

}  // namespace core
