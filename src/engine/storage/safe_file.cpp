#include "engine/storage/safe_file.h"

#include "engine/base/log.h"
#include "engine/storage/journal.h"
#include "engine/storage/pending_file.h"

namespace engine {
namespace {

SafeFile::Watcher currentWatcher;

void Reached(const std::filesystem::path& path, SafeFile::Step step) {
  if (currentWatcher) currentWatcher(path, step);
}

/// At most that many bytes, or none if the file is missing or cannot be read.
std::optional<std::string> ReadFromDisk(const std::filesystem::path& path, size_t maxBytes) {
  try {
    return ReadFile(path, maxBytes);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> SafeFile::Read(const std::filesystem::path& path) {
  if (std::optional<std::string> held = Journal::Held(path)) return held;
  return ReadOnDisk(path);
}

std::optional<std::string> SafeFile::ReadOnDisk(const std::filesystem::path& path) {
  return ReadFromDisk(path, MAX_READ_BYTES);
}

bool SafeFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  try {
    WriteOrThrow(path, bytes);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}: {}", path.string(), failure.what());
    return false;
  }
}

void SafeFile::WriteOrThrow(const std::filesystem::path& path, std::string_view bytes) {
  // No more than the bytes that it is compared with: a longer file cannot equal them, and may be larger than memory.
  if (ReadFromDisk(path, bytes.size()) == bytes) return;
  CreateParentFolder(path);
  PendingFile file(path);
  Reached(path, Step::Opened);
  file.Write(bytes);
  // The folder is not synced: a rename lost to a power cut only brings back the old file, whole.
  file.Sync();
  Reached(path, Step::Written);
  file.Commit();
  Reached(path, Step::Renamed);
}

void SafeFile::Watch(Watcher watcher) { currentWatcher = std::move(watcher); }

}  // namespace engine
