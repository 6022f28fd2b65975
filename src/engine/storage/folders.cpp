#include "engine/storage/folders.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path persistentFolder;
/// Open for the life of the process: the kernel lets the claim go with it, also after a kill.
int claimedFolder = -1;
/// Where the file system has no locks, the file that claims the folder in their place: it names the process.
constexpr const char* CLAIM_FILE_NAME = "in-use.pid";
fs::path claimFile;
/// The process that made it: a child forked after the claim does not hold it.
pid_t claimant = 0;
fs::path temporaryFolder;
fs::path packagedFolder;

fs::path Tidy(const fs::path& folder) { return (fs::absolute(folder) / "").lexically_normal().parent_path(); }

/// By the convention a relative path in a variable does not count.
fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path Home() {
  if (const fs::path home = FromEnvironment("HOME", {}); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : fs::temp_directory_path();
}

fs::path Prepared(const fs::path& folder) {
  if (folder.empty()) throw std::logic_error("No data folder has been chosen: call Folders::UseFolder first");
  // The game can be played without it; each write that fails says so.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

/// Whether the process still runs this program: one that runs another took the number after the claimant ended.
bool IsRunning(pid_t process) {
  if (process <= 0 || (kill(process, 0) != 0 && errno != EPERM)) return false;
  std::error_code error;
  const fs::path program = fs::read_symlink(fmt::format("/proc/{}/exe", process), error);
  // A process of another user cannot be looked into: it may be a game.
  if (error) return true;
  return program == fs::read_symlink("/proc/self/exe", error) || error;
}

void GiveUpClaimFile() {
  std::error_code ignored;
  if (!claimFile.empty() && claimant == getpid()) fs::remove(claimFile, ignored);
  claimFile.clear();
}

/// Claims the folder by a file that names this process, made only where there is none; one that names a process that
/// has ended, as after a kill, is taken over. A folder where no file can be made is no reason to refuse either.
bool ClaimByFile(const fs::path& folder) {
  const fs::path path = folder / CLAIM_FILE_NAME;
  const std::string self = std::to_string(getpid());
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); file >= 0) {
      const bool isWritten = write(file, self.data(), self.size()) == static_cast<ssize_t>(self.size());
      close(file);
      if (!isWritten) Log::Warning("Could not write which game uses the data folder into {}", path.string());
      claimFile = path;
      claimant = getpid();
      static const bool isGivenUpAtExit = std::atexit(GiveUpClaimFile) == 0;
      (void)isGivenUpAtExit;
      return true;
    }
    if (errno != EEXIST) return true;
    pid_t owner = 0;
    try {
      const std::string text = ReadFile(path, 32);
      std::from_chars(text.data(), text.data() + text.size(), owner);
    } catch (const std::system_error&) {
    }
    if (owner == getpid()) return true;
    if (IsRunning(owner)) return false;
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  return false;
}

}  // namespace

void Folders::UseUserFolders(std::string_view appName) {
  persistentFolder = Tidy(FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / appName);
  temporaryFolder = Tidy(FromEnvironment("XDG_CACHE_HOME", Home() / ".cache") / appName);
}

void Folders::UseFolder(const fs::path& folder) {
  persistentFolder = Tidy(folder);
  temporaryFolder = persistentFolder / "cache";
}

void Folders::SetPackaged(const fs::path& folder) { packagedFolder = Tidy(folder); }

bool Folders::ClaimPersistent() {
  if (claimedFolder >= 0) close(claimedFolder);
  GiveUpClaimFile();
  claimedFolder = open(Persistent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (claimedFolder < 0 || flock(claimedFolder, LOCK_EX | LOCK_NB) == 0) return true;
  const int failure = errno;
  if (failure == EWOULDBLOCK) return false;
  // A file system without locks (ENOLCK, EINVAL): a file claims the folder, so that a second game is still refused.
  Log::Warning("The data folder {} cannot be locked ({}); the file {} in it claims it instead", Persistent().string(),
               std::strerror(failure), CLAIM_FILE_NAME);
  return ClaimByFile(Persistent());
}

fs::path Folders::Persistent() { return Prepared(persistentFolder); }

fs::path Folders::Temporary() { return Prepared(temporaryFolder); }

Folders::Elsewhere::Elsewhere(const fs::path& folder) : m_earlier(std::exchange(persistentFolder, Tidy(folder))) {}

Folders::Elsewhere::~Elsewhere() { persistentFolder = std::move(m_earlier); }

fs::path Folders::Packaged() { return packagedFolder.empty() ? Assets::ProgramFolder() / "data" : packagedFolder; }

}  // namespace engine
