// Writes a test clip to the file named on the command line: make_clip FILE [SECONDS]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "clips/clip_maker.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "Usage: make_clip FILE [SECONDS]\n";
    return EXIT_FAILURE;
  }
  clips::ClipShape shape;
  if (argc == 3) shape.seconds = std::stod(argv[2]);
  try {
    clips::MakeClip(argv[1], shape);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
