#include <cstdio>
#include <exception>

#include "bake/driver/disk.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/sound_names.h"

// sound_names ASSETS HEADER: writes the game's enumerations of sounds from the sounds and tunes below ASSETS. A header
// that would not change keeps its date, so that a sound that only sounds different compiles nothing again.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sound_names ASSETS HEADER\n");
    return 2;
  }
  try {
    const bake::Sources assets(argv[1]);
    std::vector<bake::Layer> sounds = bake::RecipeBook(assets.Under("sounds", ".sounds")).Sounds();
    const std::string header = bake::SoundNames(sounds, assets.Under("music", ".abc")).Header();
    if (bake::ReadFile(argv[2]) != header) bake::ReplaceFile(argv[2], header);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
