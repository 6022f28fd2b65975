#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// Somewhere that baked assets are read from. Paths are relative, with "/": "scenes/Intro.yaml".
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual bool Contains(std::string_view path) const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// The paths of all files beneath a folder.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  /// Where the file lies on the disk, for a source that keeps its files there as they are.
  virtual std::optional<std::filesystem::path> FileOf(std::string_view /*path*/) const { return std::nullopt; }
};

/// The one door to baked assets, wherever they are kept. Of several sources, the last mounted that has a file gives it.
class Assets {
 public:
  static void Mount(std::shared_ptr<const AssetSource> source);
  static void MountFolder(const std::filesystem::path& folder);
  static void Unmount(const AssetSource& source);

  /// Moves on whenever a source is mounted or unmounted: what was missing before may be there now.
  static int MountChanges();

  static bool Exists(std::string_view path);
  /// The file's bytes. Throws a LoadError when there is none.
  static std::string Read(std::string_view path);
  /// Where the file that Read would give lies on the disk, if it lies there as it is: for a reader that takes only the
  /// parts that it needs of a large file. None when the source that gives it keeps it otherwise, or when there is none.
  static std::optional<std::filesystem::path> FileOf(std::string_view path);
  /// The file parsed; it is kept for the next caller. Throws a LoadError.
  static std::shared_ptr<const Node> ReadYaml(std::string_view path);
  /// The names of the files beneath a folder that have this ending, without folder or ending, sorted:
  /// Names("templates", ".yaml") holds "Rewards/Gem".
  static std::vector<std::string> Names(std::string_view folder, std::string_view ending);

  /// The folder that holds the running program; the packaged folder is "data" in it.
  static std::filesystem::path ProgramFolder();
};

}  // namespace engine
