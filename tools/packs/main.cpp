#include <cstdio>
#include <exception>

#include "packs/pack_builder.h"

// packer SOURCES OUT: writes each pack described below SOURCES into OUT.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: packer SOURCES OUT\n");
    return 2;
  }
  try {
    packing::PackBuilder::WriteAll(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "packer: %s\n", failure.what());
    return 1;
  }
  return 0;
}
