#include "bake/driver/copies.h"

#include "bake/driver/disk.h"

namespace bake {

void PlanCopies(Plan& plan) {
  for (const char* folder : {"scenes", "templates", "data", "rigs", "shaders", "text"}) {
    for (const Source* source : plan.Assets().Under(folder)) {
      plan.Add({"copy " + source->path, Digest().Add(source->text), [source](auto&) {
                  return Files{{source->path, source->text}};
                }});
    }
  }
}

void PlanFonts(Plan& plan) {
  for (const std::filesystem::path font : {LATIN_FONT, CHINESE_FONT}) {
    const std::string path = "fonts/" + font.filename().string();
    plan.Add({path, Digest().Add(std::to_string(std::filesystem::file_size(font))), [font, path](auto&) {
                return Files{{path, ReadFile(font).value()}};
              }});
  }
}

std::filesystem::path LatinFontFile() { return LATIN_FONT; }

}  // namespace bake
