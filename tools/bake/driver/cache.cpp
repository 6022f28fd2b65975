#include "bake/driver/cache.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/driver/disk.h"

namespace bake {

// An entry is the digest of the rest, then for each file its path, a line break, its size, a line break and its bytes.
std::optional<Files> Cache::Load(const std::string& key) const {
  const std::optional<std::string> entry = ReadFile(PathOf(key));
  if (!entry || entry->size() < key.size()) return std::nullopt;
  const std::string body = entry->substr(key.size());
  if (!entry->starts_with(Digest().Add(body).Hex())) return std::nullopt;

  Files files;
  std::istringstream stream(body);
  for (std::string path, size; std::getline(stream, path) && std::getline(stream, size);) {
    std::string& bytes = files[path];
    bytes.resize(std::stoul(size));
    stream.read(bytes.data(), std::ssize(bytes));
  }
  return files;
}

void Cache::Store(const std::string& key, const Files& files) const {
  std::string body;
  for (const auto& [path, bytes] : files) body += fmt::format("{}\n{}\n", path, bytes.size()) + bytes;
  ReplaceFile(PathOf(key), Digest().Add(body).Hex() + body);
}

std::filesystem::path Cache::PathOf(const std::string& key) const { return m_folder / key.substr(0, 2) / key; }

}  // namespace bake
