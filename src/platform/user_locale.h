#pragma once

#include "engine/base/device.h"

namespace platform {

/// The language of the user's locale, as the environment names it.
engine::SystemLanguage UserLanguage();

}  // namespace platform
