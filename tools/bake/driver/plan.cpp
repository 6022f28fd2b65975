/*
 * Collects the bake's jobs and fingerprints folders of source code.
 */
#include "bake/driver/plan.h"

namespace bake {

Plan::Plan(const Sources& assets, std::filesystem::path projectFolder)
    : m_assets(assets), m_projectFolder(std::move(projectFolder)) {}

Digest Plan::CodeDigest(std::string_view folder) const {
  const Sources code(m_projectFolder / folder);
  Digest digest;
  for (const Source* source : code.Under("")) digest.Add(source->text);
  // Every Add leaves 64 digits, so an empty digest means that no source was found.
  if (digest.Hex().empty())
    throw std::runtime_error("run the bake from the project's folder: no " + std::string(folder));
  return digest;
}

void Plan::Add(Job job) { m_jobs.push_back(std::move(job)); }

}  // namespace bake
