#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/rig.h"

namespace engine {

/// A rig as the bake has read it, with its animations already sampled: the game reads it in a fraction of the time
/// that reading the rig's text takes.
std::string EncodeRig(const Rig& rig);
/// Throws std::runtime_error on damaged bytes.
Rig DecodeRig(std::string_view bytes);

/// The packaged path of the rig "name" in that form.
std::string RigFilePath(std::string_view name);

}  // namespace engine
