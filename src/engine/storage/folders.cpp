#include "engine/storage/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/assets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path persistentFolder;
/// Open for the life of the process: the kernel lets the claim go with it, also after a kill.
int claimedFolder = -1;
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
  claimedFolder = open(Persistent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return claimedFolder < 0 || flock(claimedFolder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

fs::path Folders::Persistent() { return Prepared(persistentFolder); }

fs::path Folders::Temporary() { return Prepared(temporaryFolder); }

Folders::Elsewhere::Elsewhere(const fs::path& folder) : m_earlier(std::exchange(persistentFolder, Tidy(folder))) {}

Folders::Elsewhere::~Elsewhere() { persistentFolder = std::move(m_earlier); }

fs::path Folders::Packaged() { return packagedFolder.empty() ? Assets::ProgramFolder() / "data" : packagedFolder; }

}  // namespace engine
