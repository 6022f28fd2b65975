#include "core/install.h"

#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"

namespace core {

void InstallCore() { RegisterComponents<SoundInterface, Wallet>(); }

}  // namespace core
