#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace bake {

/// The bytes of an Ogg Vorbis file; the same sound always gives the same bytes.
std::string EncodeOgg(const Channels& channels);

/// What a player will hear of such a file.
Channels DecodeOgg(const std::string& bytes);

}  // namespace bake
