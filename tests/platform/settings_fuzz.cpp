#include "platform/platform_settings.h"

// The settings file, read as the game reads it: anything may be refused, with a LoadError only, and in bounded time and
// memory, whatever its aliases and nesting.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    const engine::Node node = engine::Node::Parse({data, size}, platform::PlatformSettings::FILE_NAME);
    if (!node.IsNull()) engine::LoadValue<platform::PlatformSettings>(node);
  } catch (const engine::LoadError&) {
  }
  return 0;
}
