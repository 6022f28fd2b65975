#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bake/driver/plan.h"

namespace bake {

/// The packaged folder, with a list of which job wrote which file. Files that no bake wrote are left alone.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path folder);

  /// Whether all that the job of this key makes is in place.
  bool Holds(const std::string& key) const;
  /// Marks the files of every other job as stale. The list is saved, so that an interrupted bake trusts none of them.
  void KeepOnly(const std::set<std::string>& keys);
  /// May be called from several threads. Throws if another job has made one of the files.
  void Write(const std::string& key, const Files& files);
  void RemoveStaleFiles();
  void SaveList() const;

 private:
  std::filesystem::path m_folder;
  std::map<std::string, std::set<std::string>> m_pathsByKey;
  std::set<std::string> m_livePaths;
  std::mutex m_mutex;
};

}  // namespace bake
