#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/driver/digest.h"
#include "bake/driver/sources.h"

namespace bake {

/// What a job makes: bytes by path in the packaged folder ("sounds/click.ogg"). A check makes nothing.
using Files = std::map<std::string, std::string>;

/// One step of the bake. It runs only if no earlier bake has left a result under the same key.
struct Job {
  /// Unique in the plan; shown in messages, and part of the key.
  std::string name;
  /// Must cover all that the result depends on, `needs` aside: Plan::CodeDigest and the text of each source read.
  Digest key;
  /// Runs on any thread, beside other jobs, with the results of `needs` in their order. Throws on a bad source, with
  /// the file, line and reason as its message.
  std::function<Files(const std::vector<Files>& needs)> make;
  /// Earlier steps, cached on their own. What they make is not packaged.
  std::vector<Job> needs;
};

/// The jobs that turn one assets folder into one packaged folder. Each kind of asset has a function
/// `void Plan<Kind>(Plan&)`, called from main.cpp, that adds its jobs quickly and leaves the parsing to them:
///
///     const Digest code = plan.CodeDigest("tools/bake/sound");
///     for (const Source* source : plan.Assets().Under("sounds", ".yaml")) {
///       plan.Add({source->path, Digest(code).Add(source->text), [source](auto&) { return BakeEffect(*source); }});
///     }
class Plan {
 public:
  Plan(const Sources& assets, std::filesystem::path projectFolder);

  /// Outlives the jobs.
  const Sources& Assets() const { return m_assets; }
  /// Of the files in a folder of the project, so that changing a tool redoes its work.
  Digest CodeDigest(std::string_view folder) const;

  void Add(Job job);
  const std::vector<Job>& Jobs() const { return m_jobs; }

 private:
  const Sources& m_assets;
  std::filesystem::path m_projectFolder;
  std::vector<Job> m_jobs;
};

}  // namespace bake
