#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a source, which reads "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string_view file, int line, std::string_view reason);
};

/// One source file, read whole.
struct Source {
  /// From the assets folder: "sounds/ui/click.yaml".
  std::string path;
  /// As the author finds it, for messages: "assets/sounds/ui/click.yaml".
  std::string file;
  std::string text;
};

/// Every file of an assets folder, held in memory so that jobs on any thread see the same text.
class Sources {
 public:
  /// Reads the folder, or only its sub-folder `only`. A folder that does not exist is empty.
  explicit Sources(const std::filesystem::path& folder, std::string_view only = {});
  /// Takes texts by path.
  explicit Sources(const std::map<std::string, std::string>& texts);

  const Source* Find(std::string_view path) const;
  /// The files at any depth under a folder ("sounds") that end in `extension`, sorted by path.
  std::vector<const Source*> Under(std::string_view folder, std::string_view extension = {}) const;

 private:
  std::map<std::string, Source, std::less<>> m_files;
};

}  // namespace bake
