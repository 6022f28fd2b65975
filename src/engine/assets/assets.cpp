/*
 * Finds assets by path in a list of mounted sources, where the latest mounted one that has the
 * file wins. ReadYaml keeps parsed files for reuse, and each mount or unmount empties that store,
 * since a path may then lead to another file. One lock guards the list, the store and the counter.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/assets/large_buffer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(fs::path root) : m_root(std::move(root)) {}

  bool Contains(std::string_view path) const override {
    // Names also come from save files and servers, and must not reach outside the folder.
    const fs::path relative(path);
    // Joining an absolute path to the root would replace the root, and a NUL would cut the name
    // short on its way to the system.
    if (relative.is_absolute() || path.find('\0') != std::string_view::npos) return false;
    // Whole components are compared, so a/../b is refused while a..b passes.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return false;
    std::error_code ignored;
    return fs::is_regular_file(m_root / relative, ignored);
  }

  std::optional<std::string> Read(std::string_view path) const override {
    if (!Contains(path)) return {};
    std::ifstream file(m_root / path, std::ios::binary);
    auto bytes = LargeBuffer<std::string>(fs::file_size(m_root / path));
    // A short read counts as not found, so Assets::Read goes on to the next source. An empty file
    // is found and gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
  }

  std::optional<fs::path> FileOf(std::string_view path) const override {
    if (!Contains(path)) return std::nullopt;
    return m_root / path;
  }

  std::vector<std::string> List(std::string_view folder) const override {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With the error ignored, a missing folder gives an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_root / folder, ignored)) {
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(m_root).generic_string());
    }
    return paths;
  }

 private:
  fs::path m_root;
};

// Recursive because ReadYaml calls Read while it holds the lock.
std::recursive_mutex mountLock;
/// The last mounted comes first.
std::vector<std::shared_ptr<const AssetSource>> sources;
std::map<std::string, std::shared_ptr<const Node>, std::less<>> parsedFiles;
int mountChanges = 0;

}  // namespace

void Assets::Mount(std::shared_ptr<const AssetSource> source) {
  const std::lock_guard lock(mountLock);
  sources.insert(sources.begin(), std::move(source));
  parsedFiles.clear();
  ++mountChanges;
}

void Assets::MountFolder(const fs::path& folder) { Mount(std::make_shared<FolderSource>(folder)); }

void Assets::Unmount(const AssetSource& source) {
  const std::lock_guard lock(mountLock);
  // Sources are compared by address. If the list held the last owner, the source is destroyed here
  // and the caller's reference ends with it.
  std::erase_if(sources, [&](const auto& mounted) { return mounted.get() == &source; });
  parsedFiles.clear();
  ++mountChanges;
}

int Assets::MountChanges() {
  const std::lock_guard lock(mountLock);
  return mountChanges;
}

bool Assets::Exists(std::string_view path) {
  const std::lock_guard lock(mountLock);
  return parsedFiles.contains(path) ||
         std::any_of(sources.begin(), sources.end(), [path](const auto& source) { return source->Contains(path); });
}

std::string Assets::Read(std::string_view path) {
  const std::lock_guard lock(mountLock);
  for (const auto& source : sources) {
    if (std::optional<std::string> bytes = source->Read(path)) return std::move(*bytes);
  }
  throw LoadError(path, 0, "there is no such asset");
}

std::optional<fs::path> Assets::FileOf(std::string_view path) {
  const std::lock_guard lock(mountLock);
  for (const auto& source : sources) {
    // Stops at the first source that has the asset, even if that one can give no file, so an older
    // asset it covers is not returned in its place.
    if (source->Contains(path)) return source->FileOf(path);
  }
  return std::nullopt;
}

std::shared_ptr<const Node> Assets::ReadYaml(std::string_view path) {
  const std::lock_guard lock(mountLock);
  auto parsed = parsedFiles.find(path);
  if (parsed == parsedFiles.end()) {
    // If reading or parsing throws, nothing is stored and the next call tries again.
    parsed = parsedFiles.emplace(path, std::make_shared<const Node>(Node::Parse(Read(path), path))).first;
  }
  return parsed->second;
}

std::vector<std::string> Assets::Names(std::string_view folder, std::string_view ending) {
  const std::lock_guard lock(mountLock);
  // Skips the folder and its slash, so the folder is given without one at its end. For Audio and
  // .yaml, Audio/Sfx/Tap.yaml has start 6 and length 18 - 6 - 5 = 7, which leaves Sfx/Tap.
  const std::size_t start = folder.size() + 1;
  // The set sorts the names and keeps one of each when several sources hold the same file.
  std::set<std::string> names;
  for (const auto& source : sources) {
    for (const std::string& path : source->List(folder)) {
      if (path.ends_with(ending)) names.insert(path.substr(start, path.size() - start - ending.size()));
    }
  }
  return {names.begin(), names.end()};
}

// On Linux this link leads to the running program, so the result does not depend on the working
// directory.
fs::path Assets::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
