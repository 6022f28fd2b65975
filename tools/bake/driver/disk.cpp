/*
 * Reads and replaces whole files as bytes. A failed read gives no value, while a failed write
 * throws.
 */
#include "bake/driver/disk.h"

#include <fstream>
#include <random>

#include <fmt/format.h>

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::random_device device;
  // The random name keeps writers apart, and staying in the target's folder lets the rename
  // replace the file in one step.
  const std::string temporary = fmt::format("{}.{:x}{:x}.tmp", file.string(), device(), device());
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may show only in the check after it.
  stream.close();
  if (!stream) {
    std::filesystem::remove(temporary);
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
  std::filesystem::rename(temporary, file);
}

}  // namespace bake
