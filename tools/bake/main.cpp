/*
 * Builds the command line, with one subcommand each for the full bake, a contact sheet, film
 * strips and an icon. Each Add function only declares options and a callback; the work happens
 * inside app.parse, which fills the options and then runs the chosen callback. The options live in
 * a shared_ptr held by the callback, since the Add function has returned by then. The assets
 * folder is captured by reference for a like reason: its final value is known only after parsing.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/art/app_icon.h"
#include "bake/art/contact_sheet.h"
#include "bake/art/plan_art.h"
#include "bake/driver/copies.h"
#include "bake/driver/run_plan.h"
#include "bake/rig/film_strip.h"
#include "bake/rig/plan_rigs.h"
#include "bake/sound/plan_sounds.h"
#include "engine/assets/fields.h"

namespace {

// The set gives the messages sorted and without repeats. The exception leaves the callback through
// app.parse and sets the exit code in main; with no errors the command simply goes on.
void FailOn(const std::set<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (!errors.empty()) throw CLI::RuntimeError(EXIT_FAILURE);
}

void AddAllCommand(CLI::App& app, const std::string& assetsFolder) {
  struct Options {
    std::string out;
    std::string cache = "build/bake-cache";
    bool noFonts = false;
  };
  const auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("all", "Bring a packaged folder up to date");
  command->add_option("--out", options->out, "The packaged folder")->required();
  // The environment variable counts only when --cache is not on the command line; failing both,
  // the default above stands.
  command->add_option("--cache", options->cache, "Where results are kept")->envname("WUFFET_BAKE_CACHE");
  command->add_flag("--no-fonts", options->noFonts, "Leave the fonts out");
  command->callback([options, &assetsFolder] {
    // The plan keeps a reference to `assets`, and its jobs may hold pointers into it, so both must
    // stay alive until RunPlan has returned.
    const bake::Sources assets(assetsFolder);
    bake::Plan plan(assets, ".");
    bake::PlanSounds(plan);
    bake::PlanArt(plan);
    bake::PlanCopies(plan);
    bake::PlanRigs(plan);
    if (!options->noFonts) bake::PlanFonts(plan);
    const bake::BakeReport report = bake::RunPlan(plan, bake::Cache(options->cache), options->out);
    // Comes before the summary, so a failed bake prints its errors and no count of jobs. A bake
    // that found every result ready prints nothing.
    FailOn(report.errors);
    if (report.jobsRun > 0) fmt::print("-- Baked {}: {} jobs\n", assetsFolder, report.jobsRun);
  });
}

void AddSheetCommand(CLI::App& app, const std::string& assetsFolder) {
  const auto options = std::make_shared<bake::ContactSheetOptions>();
  CLI::App* command = app.add_subcommand("sheet", "Draw a contact sheet straight from the sources");
  // At least two names, with no upper limit, so the callback can take the last as the file and
  // still have one to draw.
  command->add_option("names", options->names, "Folders or drawings under art/, then the PNG file to write")
      ->required()
      ->expected(2, -1);
  command->add_option("--cell", options->cellSize, "A cell's size in pixels")->check(CLI::Range(32, 4096));
  command->add_option("--columns", options->columns)->check(CLI::PositiveNumber);
  command->add_option("--background", options->background, "A colour such as #88d961");
  command->add_flag("!--no-labels", options->labels, "Number the cells in place of naming them");
  command->add_flag("--silhouette", options->silhouette, "Show outlines alone");
  command->add_flag("--shuffle", options->shuffle,
                    "Mix the order, and write the names to a .txt file beside the sheet");
  command->add_flag("--parts", options->parts, "Show each part on its own, as baked");
  command->add_flag("--same-scale", options->sameScale, "Keep the pictures' relative sizes");
  command->callback([options, &assetsFolder] {
    options->file = options->names.back();
    options->names.pop_back();
    // Only art/ is read, yet the paths still begin with "art/", as they are counted from the
    // assets folder.
    FailOn(bake::WriteContactSheet(bake::Sources(assetsFolder, "art"), *options));
  });
}

void AddStripCommand(CLI::App& app, const std::string& assetsFolder) {
  const auto options = std::make_shared<bake::StripOptions>();
  CLI::App* command = app.add_subcommand("strip", "Draw film strips of a rig's animations straight from the sources");
  command->add_option("rig", options->rig, "A rig under rigs/")->required();
  // One list takes both kinds of name: "strip cat walk run out.png" gives the rig "cat", the
  // animations "walk" and "run" and the file "out.png". With the file alone, the list is empty
  // once the callback has taken it, which stands for all animations.
  command->add_option("names", options->animations, "Animations (none for all), then the PNG file to write")
      ->required();
  command->add_option("--skin", options->skin);
  // Without allow_extra_args(false) a list option would also swallow the words after its value,
  // such as the rig or the PNG file. So each --wear takes one drawing and is repeated for more;
  // --over works alike.
  command->add_option("--wear", options->worn, "A drawing whose parts to try on")->allow_extra_args(false);
  command->add_option("--over", options->over, "An animation to loop on a lower track")->allow_extra_args(false);
  command->add_flag("--skins", options->isAcrossSkins, "Show one moment in every skin");
  command->add_option("--at", options->at, "That moment, in seconds")->check(CLI::Range(0.0f, 600.0f));
  command->add_option("--frames", options->frames, "Frames in a row")->check(CLI::Range(1, 120));
  command->add_option("--cell", options->cell, "A frame's size in pixels")->check(CLI::Range(32, 4096));
  command->add_flag("--bones", options->showsBones, "Mark the joints");
  command->add_option_function<std::string>(
      "--background",
      [options](const std::string& text) {
        const auto color = engine::LoadValue<engine::Color>(engine::Node(text));
        options->background = {color.r, color.g, color.b, color.a};
      },
      "A colour such as #88d961");
  command->callback([options, &assetsFolder] {
    const std::string file = options->animations.back();
    options->animations.pop_back();
    bake::DrawFilmStrip(bake::Sources(assetsFolder), *options).SavePng(file);
  });
}

void AddIconCommand(CLI::App& app, const std::string& assetsFolder) {
  struct Options {
    std::string drawing;
    std::string file;
    int size = 256;
  };
  const auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("icon", "Paint a drawing as a square PNG on a clear ground");
  command->add_option("drawing", options->drawing, "A drawing under art/")->required();
  command->add_option("file", options->file, "The PNG file to write")->required();
  command->add_option("--size", options->size, "Its side in pixels")->check(CLI::Range(16, 1024));
  command->callback([options, &assetsFolder] {
    bake::WriteAppIcon(bake::Sources(assetsFolder, "art"), options->drawing, options->size, options->file);
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns asset sources into what the game loads. Run it from the project's folder.");
  std::string assetsFolder = "assets";
  app.add_option("--assets", assetsFolder, "The folder of sources")->capture_default_str();
  // Must come before the Add calls, since subcommands inherit fallthrough when they are created.
  // It lets --assets stand after the subcommand's name as well as before it.
  app.require_subcommand(1)->fallthrough();
  AddAllCommand(app, assetsFolder);
  AddSheetCommand(app, assetsFolder);
  AddStripCommand(app, assetsFolder);
  AddIconCommand(app, assetsFolder);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Error& error) {
    // CLI::Error is itself a std::exception, so it has to be caught first. Asking for help arrives
    // here too, and app.exit prints the text and returns 0; for the error from FailOn it prints
    // nothing more and returns the failure code.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
