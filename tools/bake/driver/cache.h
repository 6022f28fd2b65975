#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/driver/plan.h"

namespace bake {

/// The results of earlier jobs, a file for each key. Any number of threads and processes may share the folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  /// A damaged entry reads as a missing one.
  std::optional<Files> Load(const std::string& key) const;
  void Store(const std::string& key, const Files& files) const;

 private:
  std::filesystem::path PathOf(const std::string& key) const;

  std::filesystem::path m_folder;
};

}  // namespace bake
