#include "engine/storage/journal.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "engine/storage/safe_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A file that is held back waits this long before it is tried again, twice as long after each failure, up to the most.
constexpr double FIRST_WAIT_SECONDS = 1;
constexpr double LONGEST_WAIT_SECONDS = 60;
/// Beside a journal that does not read, the name that it is kept under, and how many such are kept at most.
constexpr const char* DAMAGED_SUFFIX = ".damaged";
/// The first line of a journal that records, for each file, what its step found in the file's place. An older journal
/// begins with a file's name, and never with this.
constexpr std::string_view LAYOUT_LINE = "journal 2";
/// What a step found in a file's place when it was no file with bytes: nothing at all, or something that does not read
/// (a folder, a FIFO, a file longer than any save). Otherwise the MD5 of the file's bytes.
constexpr std::string_view NO_FILE = "none";
constexpr std::string_view NO_BYTES = "other";
constexpr int MAX_DAMAGED_KEPT = 3;

struct HeldFile {
  fs::path path;
  std::string bytes;
  /// Where the file keeps a copy of itself, if it does.
  fs::path copy;
  int failures = 0;
  double dueAt = 0;
  /// As a journal read at start tells it, what its step found in the file's place; none in the older journal.
  std::optional<std::string> found;
  /// Taken from the journal of a run that a kill ended, over other bytes on disk: those may be a damaged file that the
  /// run could not keep aside, so they are written over only once the file has been read.
  bool isUnread = false;
};

/// Oldest first. A file that is held already keeps its place and takes the newer bytes.
std::vector<HeldFile> held;
int openSteps = 0;
/// The folders whose journal this run has read; those with a journal on disk.
std::set<fs::path> readFolders;
std::set<fs::path> foldersWithJournal;
/// The names of the files that steps write; a journal that names any other is not this game's.
std::set<std::string, std::less<>> admitted;
/// A folder whose journal cannot be written holds every file back until then.
double journalDueAt = 0;
int journalFailures = 0;
/// The files that may not be written until their condition holds.
std::map<fs::path, std::function<bool()>> readiness;
/// Reads come from any thread; one that takes up a folder may write.
std::recursive_mutex guard;

/// A pending file of another process, or of the older names without one: "save.json.PID-N.pending".
bool IsLeftOver(const fs::path& file) {
  if (file.extension() != ".pending") return false;
  const std::string writer = file.stem().extension().string();
  return writer.find('-') == std::string::npos || !writer.starts_with("." + std::to_string(getpid()) + "-");
}

double WaitAfter(int failures) {
  return std::min(LONGEST_WAIT_SECONDS, FIRST_WAIT_SECONDS * static_cast<double>(1 << std::min(failures - 1, 16)));
}

/// What lies in the file's place, as a journal records it.
std::string FoundAt(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return std::string(NO_FILE);
  try {
    return Md5(ReadFile(path));
  } catch (const std::exception&) {
    return std::string(NO_BYTES);
  }
}

// The layout's line, then each file as its name, what lies in its place now, a line with its length and its bytes; the
// journal is written whole or not at all. A copy is a file of the step of its own, just before its file, so that
// finishing the step gives it the same bytes.
std::string Encoded(const std::vector<const HeldFile*>& files) {
  std::string text = std::string(LAYOUT_LINE) + "\n";
  const auto add = [&](const fs::path& path, const std::string& bytes) {
    text += path.filename().string() + "\n" + FoundAt(path) + "\n" + std::to_string(bytes.size()) + "\n" + bytes + "\n";
  };
  for (const HeldFile* file : files) {
    if (!file->copy.empty()) add(file->copy, file->bytes);
    add(file->path, file->bytes);
  }
  return text;
}

/// The text up to the next line's end, taken off it; none where no line ends.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

bool IsFound(std::string_view found) {
  return found == NO_FILE || found == NO_BYTES ||
         (found.size() == 32 && found.find_first_not_of("0123456789abcdef") == std::string_view::npos);
}

/// A journal reads when it names only files that steps write, each once. The older layout, left by a game before
/// journals recorded what their steps found, still reads.
bool Decode(std::string_view text, const fs::path& folder, std::vector<HeldFile>& files) {
  const bool isRecordingFound = text.starts_with(std::string(LAYOUT_LINE) + "\n");
  if (isRecordingFound) text.remove_prefix(LAYOUT_LINE.size() + 1);
  while (!text.empty()) {
    const std::optional<std::string_view> name = TakeLine(text);
    if (!name || !admitted.contains(*name) || std::ranges::find(files, folder / *name, &HeldFile::path) != files.end())
      return false;
    std::optional<std::string> found;
    if (isRecordingFound) {
      const std::optional<std::string_view> line = TakeLine(text);
      if (!line || !IsFound(*line)) return false;
      found.emplace(*line);
    }
    const std::optional<std::string_view> sizeLine = TakeLine(text);
    if (!sizeLine) return false;
    size_t size = 0;
    const std::from_chars_result sized = std::from_chars(sizeLine->data(), sizeLine->data() + sizeLine->size(), size);
    if (sized.ec != std::errc() || sized.ptr != sizeLine->data() + sizeLine->size() || size >= text.size() ||
        text[size] != '\n')
      return false;
    files.push_back({.path = folder / *name, .bytes = std::string(text.substr(0, size)), .found = std::move(found)});
    text.remove_prefix(size + 1);
  }
  return true;
}

bool HasBytes(const fs::path& path, const std::string& bytes) {
  try {
    // A longer file is not read whole: it cannot hold these bytes, and may be larger than memory.
    return IsFile(path) && ReadFile(path, bytes.size()) == bytes;
  } catch (const std::system_error&) {
    return false;
  }
}

bool IsOnDisk(const HeldFile& file) {
  return HasBytes(file.path, file.bytes) && (file.copy.empty() || HasBytes(file.copy, file.bytes));
}

/// Whether a step that a journal tells may be finished here: each of its files is as the step found it or as it leaves
/// it, or what stood in the way of its write has gone. A journal from another folder's game, or one that the files were
/// written past, would put an older or a foreign moment over this one.
bool FitsFolder(const std::vector<HeldFile>& files) {
  return std::ranges::all_of(files, [](const HeldFile& file) {
    if (!file.found || IsOnDisk(file)) return true;
    const std::string now = FoundAt(file.path);
    return now == *file.found || (*file.found == NO_BYTES && now == NO_FILE);
  });
}

std::vector<HeldFile>::iterator Find(const fs::path& path) { return std::ranges::find(held, path, &HeldFile::path); }

void Hold(fs::path path, std::string bytes, fs::path copy) {
  // A copy that a journal from an earlier run gave as a file of its own takes these bytes from now on.
  if (!copy.empty()) std::erase_if(held, [&](const HeldFile& file) { return file.path == copy; });
  const auto file = Find(path);
  if (file != held.end()) {
    file->bytes = std::move(bytes);
    file->isUnread = false;
    if (!copy.empty()) file->copy = std::move(copy);
  } else {
    held.push_back({.path = std::move(path), .bytes = std::move(bytes), .copy = std::move(copy)});
  }
}

void Commit();

/// Moves the journal, or what lies in its place, to the name that a damaged journal is kept under, which the newer
/// takes from the older. A folder there cannot be replaced by a rename, so the next name is taken
/// ("saves.journal.damaged-1" and on, as a damaged save file's copies are named), and where all of them are taken the
/// oldest makes room: so the place is always freed, and no more than MAX_DAMAGED_KEPT lie beside it. The name it took,
/// none if it could not.
std::optional<fs::path> MoveAside(const fs::path& journal, std::error_code& error) {
  const fs::path first = fs::path(journal).concat(DAMAGED_SUFFIX);
  std::vector<fs::path> names;
  for (int again = 0; again < MAX_DAMAGED_KEPT; ++again)
    names.push_back(again == 0 ? first : fs::path(first).concat("-" + std::to_string(again)));
  for (const fs::path& name : names) {
    const fs::file_status status = fs::symlink_status(name, error);
    if (fs::exists(status) && !fs::is_directory(status)) fs::remove(name, error);
    fs::rename(journal, name, error);
    if (!error) return name;
  }
  const fs::path oldest = *std::ranges::min_element(names, {}, ChangedAt);
  fs::remove_all(oldest, error);
  if (!error) fs::rename(journal, oldest, error);
  if (error) return std::nullopt;
  return oldest;
}

/// Moves what lies in the journal's place, when it is not a regular file (a folder, a FIFO, a link to a device), aside
/// as a damaged journal is kept, as no step could be written there for good. False while it stays.
bool ClearPlace(const fs::path& journal) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(journal, error)) || IsFile(journal)) return true;
  const std::optional<fs::path> aside = MoveAside(journal, error);
  if (!aside) {
    if (journalFailures == 0)
      Log::Error("The journal's place {} is not a regular file and cannot be moved aside: {}", journal.string(),
                 error.message());
    return false;
  }
  Log::Error("The journal's place {} was not a regular file, and is kept as {} for a person to look at",
             journal.string(), aside->filename().string());
  return true;
}

/// Takes up what a run before this one left: the step that a kill cut short, and the pending files of its writes.
void ReadFolder(const fs::path& folder) {
  if (!readFolders.insert(folder).second) return;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (IsLeftOver(entry.path())) fs::remove(entry.path(), ignored);
  }
  const fs::path journal = folder / Journal::FILE_NAME;
  if (!ClearPlace(journal) || !IsFile(journal)) return;
  foldersWithJournal.insert(folder);
  std::vector<HeldFile> files;
  const std::optional<std::string> text = SafeFile::Read(journal);
  const bool reads = text && Decode(*text, folder, files);
  if (!reads || !FitsFolder(files)) {
    // Where it lies, the next step would write over it.
    std::error_code error;
    const std::optional<fs::path> aside = MoveAside(journal, error);
    if (aside) foldersWithJournal.erase(folder);
    Log::Error("The journal {} {}, and is kept as {} for a person to look at", journal.string(),
               reads ? "does not fit the files beside it" : "does not read",
               aside.value_or(journal).filename().string());
    return;
  }
  for (auto file = files.begin(); file != files.end(); ++file) {
    // A copy stands just before its file, with its bytes, under the file's name and more: it is the file's again, so
    // that a copy that cannot be written holds its file back as in the run that wrote the journal.
    const auto next = std::next(file);
    if (next != files.end() && next->bytes == file->bytes && file->path != next->path &&
        file->path.filename().string().starts_with(next->path.filename().string())) {
      next->copy = std::move(file->path);
      continue;
    }
    if (Find(file->path) != held.end()) continue;
    std::error_code error;
    file->isUnread = fs::exists(fs::symlink_status(file->path, error)) && !HasBytes(file->path, file->bytes);
    held.push_back(std::move(*file));
  }
  Commit();
}

/// True at the first failure, which is told once it is known where the bytes wait.
bool Failed(HeldFile& file) {
  file.dueAt = Time::RealNow() + WaitAfter(++file.failures);
  return file.failures == 1;
}

/// Lays the bytes of every file of the folder that waits in its journal, whole or not at all; why, when it cannot.
std::optional<std::string> WriteJournal(const fs::path& folder) {
  const fs::path journal = folder / Journal::FILE_NAME;
  std::vector<const HeldFile*> files;
  for (const HeldFile& file : held) {
    if (file.path.parent_path() == folder) files.push_back(&file);
  }
  try {
    // Where the place cannot be cleared, the step waits whole: its files written one by one could leave an egg in
    // both or in neither after a kill, and a folder that refuses this rename refuses those of every write too.
    if (!ClearPlace(journal)) throw std::system_error(ENOTDIR, std::generic_category(), "Not a regular file");
    SafeFile::WriteOrThrow(journal, Encoded(files));
    foldersWithJournal.insert(folder);
    journalFailures = 0;
    return std::nullopt;
  } catch (const std::exception& failure) {
    journalDueAt = Time::RealNow() + WaitAfter(++journalFailures);
    return failure.what();
  }
}

/// Once every file of the folder has its bytes, its journal has nothing left to tell.
void ForgetJournal(const fs::path& folder) {
  if (!foldersWithJournal.contains(folder)) return;
  std::error_code error;
  fs::remove(folder / Journal::FILE_NAME, error);
  if (!error) foldersWithJournal.erase(folder);
}

/// Writes the files of one folder that are due: all of them into the journal first, when they are more than one or a
/// file is still held back, so that the journal and the files together tell the latest moment.
void CommitFolder(const fs::path& folder) {
  const double now = Time::RealNow();
  // A file whose bytes are on disk already needs no write, and a step of one file no journal.
  std::erase_if(held, [&](const HeldFile& file) {
    return file.path.parent_path() == folder && file.failures == 0 && IsOnDisk(file);
  });
  std::vector<const HeldFile*> files;
  bool isAnyDue = false;
  for (const HeldFile& file : held) {
    if (file.path.parent_path() != folder) continue;
    files.push_back(&file);
    isAnyDue = isAnyDue || (file.dueAt <= now && !file.isUnread);
  }
  const fs::path journal = folder / Journal::FILE_NAME;
  if (files.empty()) return ForgetJournal(folder);
  if (!isAnyDue) return;
  if (files.size() > 1 || foldersWithJournal.contains(folder)) {
    if (journalDueAt > now) return;
    if (const std::optional<std::string> failure = WriteJournal(folder)) {
      if (journalFailures == 1) {
        Log::Error("Could not save {}: {}. Every save waits, and is tried again less and less often", journal.string(),
                   *failure);
      }
      return;
    }
  }
  std::vector<std::pair<fs::path, std::string>> failedFirst;
  for (auto file = held.begin(); file != held.end();) {
    if (file->path.parent_path() != folder || file->dueAt > now || file->isUnread) {
      ++file;
      continue;
    }
    try {
      if (const auto ready = readiness.find(file->path); ready != readiness.end()) {
        if (!ready->second()) throw std::runtime_error("what lies there may not be written over yet");
        readiness.erase(ready);
      }
      // The copy first: a kill between the two leaves it one write ahead of its file, which then reads well and is
      // taken, and a copy that fails holds its file back with it.
      if (!file->copy.empty()) SafeFile::WriteOrThrow(file->copy, file->bytes);
      SafeFile::WriteOrThrow(file->path, file->bytes);
      if (file->failures > 0) Log::Info("Saved {} after all", file->path.string());
      file = held.erase(file);
    } catch (const std::exception& failure) {
      if (Failed(*file)) failedFirst.emplace_back(file->path, failure.what());
      ++file;
    }
  }
  if (std::ranges::none_of(held, [&](const HeldFile& file) { return file.path.parent_path() == folder; }))
    return ForgetJournal(folder);
  // A file that waits outlives a kill only in the journal, which a step of one file has not written yet.
  std::optional<std::string> unkept;
  if (!foldersWithJournal.contains(folder))
    unkept = journalDueAt > now ? "it waits to be tried again" : WriteJournal(folder);
  for (const auto& [path, reason] : failedFirst) {
    const std::string where =
        unkept ? fmt::format("in memory alone, as the journal cannot be written either ({})", *unkept)
               : std::string("in the journal");
    Log::Error(
        "Could not save {}: {}. Its bytes are kept {} and everything else is still saved; it is tried again less "
        "and less often, at least every {} s",
        path.string(), reason, where, LONGEST_WAIT_SECONDS);
  }
}

void Commit() {
  if (openSteps > 0) return;
  std::vector<fs::path> folders;
  for (const HeldFile& file : held) {
    if (std::ranges::find(folders, file.path.parent_path()) == folders.end())
      folders.push_back(file.path.parent_path());
  }
  for (const fs::path& folder : folders) CommitFolder(folder);
}

}  // namespace

Journal::Step::Step() {
  const std::scoped_lock lock(guard);
  ++openSteps;
}

Journal::Step::~Step() {
  const std::scoped_lock lock(guard);
  if (--openSteps == 0) Commit();
}

bool Journal::Write(const std::filesystem::path& path, std::string bytes) { return Write(path, std::move(bytes), {}); }

bool Journal::Write(const std::filesystem::path& path, std::string bytes, const std::filesystem::path& copy) {
  const std::scoped_lock lock(guard);
  ReadFolder(path.parent_path());
  Hold(path, std::move(bytes), copy);
  Commit();
  return Find(path) == held.end();
}

void Journal::Admit(std::string fileName) {
  const std::scoped_lock lock(guard);
  admitted.insert(std::move(fileName));
}

void Journal::HoldUntil(const std::filesystem::path& path, std::function<bool()> isReady) {
  const std::scoped_lock lock(guard);
  readiness[path] = std::move(isReady);
}

std::optional<std::string> Journal::Held(const std::filesystem::path& path) {
  const std::scoped_lock lock(guard);
  ReadFolder(path.parent_path());
  const auto file =
      std::ranges::find_if(held, [&](const HeldFile& file) { return file.path == path || file.copy == path; });
  if (file == held.end()) return std::nullopt;
  std::string bytes = file->bytes;
  if (file->path == path && std::exchange(file->isUnread, false)) Commit();
  return bytes;
}

void Journal::Retry() {
  const std::scoped_lock lock(guard);
  Commit();
}

void Journal::Forget(const std::filesystem::path& folder) {
  const std::scoped_lock lock(guard);
  std::erase_if(held, [&](const HeldFile& file) { return file.path.parent_path() == folder; });
  std::erase_if(readiness, [&](const auto& entry) { return entry.first.parent_path() == folder; });
  readFolders.erase(folder);
  foldersWithJournal.erase(folder);
}

}  // namespace engine
