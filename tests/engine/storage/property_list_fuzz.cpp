/*
 * Feeds arbitrary bytes to the property list reader; only FormatError may come out.
 */
#include "engine/storage/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    engine::ParsePropertyList({data, size}).ToText();
  } catch (const engine::FormatError&) {
  }
  return 0;
}
