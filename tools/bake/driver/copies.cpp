#include "bake/driver/copies.h"

#include <fmt/format.h>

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
  const auto copy = [&plan](const std::filesystem::path& font, const std::string& path) {
    plan.Add({path, Digest().Add(std::to_string(std::filesystem::file_size(font))), [font, path](auto&) {
                return Files{{path, ReadFile(font).value()}};
              }});
  };
  for (const std::filesystem::path font : {LATIN_FONT, CHINESE_FONT}) copy(font, "fonts/" + font.filename().string());
  // The common UI's two fonts, bold and regular, which it asks for by these names in either language, are the Chinese
  // one: the names stand for its single copy.
  std::string aliases;
  for (const char* name : {"Font/SourceHanSansSC-Bold.ttc", "Font/simhei.ttc"})
    aliases += fmt::format("{}: {}\n", name, std::filesystem::path(CHINESE_FONT).filename().string());
  plan.Add({"fonts/aliases.yaml", Digest().Add(aliases), [aliases](auto&) {
              return Files{{"fonts/aliases.yaml", aliases}};
            }});
}

std::filesystem::path LatinFontFile() { return LATIN_FONT; }

}  // namespace bake
