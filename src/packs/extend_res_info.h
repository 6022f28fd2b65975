#pragma once

#include <cstdint>
#include <string>

namespace packs {

/// One extension file: where to fetch it from and where it goes.
struct ExtendResInfo {
  enum class UpdateType { None, Delete, Update };

  /// The folder on the server.
  std::string url;
  std::string localPath;
  int64_t version = 0;
  std::string md5;
  UpdateType updateType = UpdateType::None;
};

}  // namespace packs
