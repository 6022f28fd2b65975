/*
 * Keeps a list of files by job key, so that unchanged output can stay and old output can go. The
 * order is KeepOnly, then Write for the jobs that run, then RemoveStaleFiles and SaveList. Only
 * Write takes the lock.
 */
#include "bake/driver/output_folder.h"

#include <algorithm>
#include <sstream>

#include "bake/driver/disk.h"

namespace bake {
namespace {

constexpr const char* LIST_FILE = ".baked";
constexpr const char* STALE = "stale";

}  // namespace

// Each line of the list is a key and its files, with tabs between.
OutputFolder::OutputFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
  // Without a list nothing counts as baked.
  std::istringstream lines(ReadFile(m_folder / LIST_FILE).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string key;
    std::getline(fields, key, '\t');
    std::set<std::string>& paths = m_pathsByKey[key];
    for (std::string path; std::getline(fields, path, '\t');) paths.insert(path);
  }
}

bool OutputFolder::Holds(const std::string& key) const {
  const auto found = m_pathsByKey.find(key);
  return found != m_pathsByKey.end() &&
         std::ranges::all_of(found->second, [&](auto& path) { return std::filesystem::exists(m_folder / path); });
}

// Files left stale by an interrupted bake stay stale, since their entry's key is not among the job
// keys. Kept files become live, so a later Write of the same path throws.
void OutputFolder::KeepOnly(const std::set<std::string>& keys) {
  std::set<std::string> stale;
  for (const auto& [key, paths] : m_pathsByKey)
    (keys.contains(key) ? m_livePaths : stale).insert(paths.begin(), paths.end());
  std::erase_if(m_pathsByKey, [&](const auto& entry) { return !keys.contains(entry.first); });
  m_pathsByKey[STALE] = std::move(stale);
  SaveList();
}

void OutputFolder::Write(const std::string& key, const Files& files) {
  const std::scoped_lock lock(m_mutex);
  std::set<std::string> paths;
  for (const auto& [path, bytes] : files) {
    if (!m_livePaths.insert(path).second) throw std::runtime_error("two sources both make " + path);
    // A file counts as stale until the whole job is written, so a job that fails halfway leaves no
    // file listed as good.
    m_pathsByKey[STALE].insert(path);
    ReplaceFile(m_folder / path, bytes);
    paths.insert(path);
  }
  for (const std::string& path : paths) m_pathsByKey[STALE].erase(path);
  m_pathsByKey[key] = std::move(paths);
}

void OutputFolder::RemoveStaleFiles() {
  for (const std::string& stale : m_pathsByKey[STALE]) {
    std::filesystem::remove(m_folder / stale);
    std::error_code notEmpty;
    // Climbs from the file's folder and removes each one that is now empty; the first that is not
    // stops it.
    std::filesystem::path parent = std::filesystem::path(stale).parent_path();
    while (!parent.empty() && std::filesystem::remove(m_folder / parent, notEmpty)) parent = parent.parent_path();
  }
  m_pathsByKey.erase(STALE);
}

void OutputFolder::SaveList() const {
  std::string list;
  for (const auto& [key, paths] : m_pathsByKey) {
    list += key;
    for (const std::string& path : paths) list += '\t' + path;
    list += '\n';
  }
  ReplaceFile(m_folder / LIST_FILE, list);
}

}  // namespace bake
