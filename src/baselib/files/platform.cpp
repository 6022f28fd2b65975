/*
 * Reads both engine folders once, on the first call of either accessor, and hands out references
 * into that single static copy, which last until exit.
 */
#include "baselib/files/platform.h"

#include "engine/storage/folders.h"

namespace baselib {
namespace {

struct Paths {
  std::string packaged = "file://" + engine::Folders::Packaged().string();
  std::string persistent = engine::Folders::Persistent().string();
};

const Paths& Captured() {
  static const Paths paths;
  return paths;
}

}  // namespace

const std::string& Platform::STREAMING_ASSETS_PATH() { return Captured().packaged; }

const std::string& Platform::PERSISTENT_DATA_PATH() { return Captured().persistent; }

}  // namespace baselib
