/*
 * Plans one job per clip, from tunes and from sound recipes, and a separate entry that writes the
 * settings asset. Each job returns a small map of files, holding its clip and one line of the
 * report, and Gather merges these maps. SoundNames has to see the sounds before they become jobs,
 * because it takes the enumeration numbers out of their options.
 */
#include "bake/sound/plan_sounds.h"

#include <set>

#include <fmt/format.h>

#include "bake/sound/effect.h"
#include "bake/sound/music.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/sound_names.h"

namespace bake {
namespace {

const std::string REPORT = "sounds/report.txt";

/// The clip's file and its line of the report.
Files Package(Clip clip, const std::string& path, const std::string& file, int line) {
  FinishedClip finished = Finish(std::move(clip));
  if (!finished.fault.empty()) throw SourceError(file, line, fmt::format("{}: {}", path, finished.fault));
  return {
      {path + ".ogg", std::move(finished.ogg)},
      {REPORT, fmt::format("{:48}{:8.3f}{:8.1f}{:8.1f}\n", path, finished.seconds, finished.loudness, finished.peak)}};
}

Files Gather(const std::vector<Files>& clips) {
  Files files = {{REPORT, fmt::format("{:48}{:>8}{:>8}{:>8}\n", "clip", "seconds", "LUFS", "peak dB")}};
  for (const Files& clip : clips) {
    // The clips share the REPORT key, so += appends their lines below the heading in the order of
    // the clips. A clip's own path occurs once, so there += merely stores the bytes.
    for (const auto& [path, bytes] : clip) files[path] += bytes;
  }
  return files;
}

}  // namespace

void PlanSounds(Plan& plan) {
  const Digest code = plan.CodeDigest("tools/bake/sound");
  std::vector<Job> clips;
  std::set<std::string> names;
  const auto add = [&](const std::string& folder, const std::string& name, const std::string& file, int line,
                       std::string_view text, std::function<Clip()> render) {
    // Tunes and effects share one set of names, so a tune and an effect cannot have the same name
    // although their folders differ.
    if (!names.insert(name).second) throw SourceError(file, line, fmt::format("there is a clip '{}' already", name));
    const std::string path = folder + "/" + name;
    // The job captures copies, since the parameters of `add` are gone by the time it runs.
    clips.push_back({path, Digest(code).Add(text), [=](auto&) { return Package(render(), path, file, line); }});
  };

  // Music comes first because it takes longest.
  for (const Source* abc : plan.Assets().Under("music", ".abc")) {
    add("music", std::filesystem::path(abc->path).stem(), abc->file, 1, abc->text,
        [abc] { return RenderMusic(ReadScore(*abc)); });
  }
  const RecipeBook book(plan.Assets().Under("sounds", ".sounds"));
  std::vector<Layer> sounds = book.Sounds();
  // This erases options in `sounds` itself, so it must stay ahead of the loop that takes the
  // fingerprints.
  const std::string settings = SoundNames(sounds, plan.Assets().Under("music", ".abc")).Settings();
  for (const Layer& sound : sounds) {
    add("sounds", sound.words[0], sound.file, sound.line, sound.Fingerprint(), [sound] { return RenderEffect(sound); });
  }
  if (!clips.empty()) plan.Add({"sounds", code, Gather, std::move(clips)});
  if (!settings.empty()) {
    plan.Add({std::string(SoundNames::SETTINGS_PATH), Digest(code).Add(settings), [settings](auto&) {
                return Files{{std::string(SoundNames::SETTINGS_PATH), settings}};
              }});
  }
}

}  // namespace bake
