#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The CRC-32 of zip and PNG. To go on from earlier bytes, pass their CRC.
uint32_t Crc32(std::string_view bytes, uint32_t earlier = 0);
/// Reads the file piece by piece. Throws std::system_error.
uint32_t Crc32OfFile(const std::filesystem::path& path);

/// The MD5 digest as 32 lower-case hexadecimal digits. It finds damage; it does not stop a forger.
std::string Md5(std::string_view bytes);
/// Reads the file piece by piece. Throws std::system_error.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace engine
