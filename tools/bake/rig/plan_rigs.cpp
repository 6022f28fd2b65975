#include "bake/rig/plan_rigs.h"

#include "bake/rig/rig_library.h"
#include "engine/skeleton/format/rig_file.h"

namespace bake {

void PlanRigs(Plan& plan) {
  constexpr std::string_view FOLDER = "rigs/";
  constexpr std::string_view ENDING = ".yaml";
  const Sources& assets = plan.Assets();

  // Reading paints nothing and is quick, so any change to a drawing may redo them all. What is kept holds the rig's
  // types as they lie in memory, and samples that the easings made.
  Digest shared = plan.CodeDigest("src/engine/skeleton").Add(plan.CodeDigest("src/engine/base").Hex());
  for (const Source* drawing : assets.Under("art", ".svg")) shared.Add(drawing->path).Add(drawing->text);

  for (const Source* source : assets.Under("rigs", ENDING)) {
    const std::string name = source->path.substr(FOLDER.size(), source->path.size() - FOLDER.size() - ENDING.size());
    plan.Add({"read " + source->path, Digest(shared).Add(source->text), [&assets, name](const std::vector<Files>&) {
                return Files{{engine::RigFilePath(name), engine::EncodeRig(RigLibrary(assets).Read(name))}};
              }});
  }
}

}  // namespace bake
