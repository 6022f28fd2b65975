#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

// Single files in the LZMA-alone layout. Neither direction holds the file in memory, and a failure (FormatError or
// std::system_error) leaves the target as it was.

/// Uses a 4 MiB dictionary and states the real length in the header.
void CompressLzmaFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Whether that many more bytes still fit on the target's disk.
using LzmaRoomCheck = std::function<bool(uint64_t bytes)>;

/// Also reads files that state no length and end with a marker. A file that states, or would unpack to, more than
/// `maxSize` bytes is a FormatError, found before that much is written. The room is asked before the first byte is
/// written and after each further MiB, for what the stated length still lacks (0 where it states none); a no is a
/// std::system_error.
void DecompressLzmaFile(const std::filesystem::path& source, const std::filesystem::path& target,
                        uint64_t maxSize = UINT64_MAX, const LzmaRoomCheck& hasRoomFor = {});

}  // namespace engine
