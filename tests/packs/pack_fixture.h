#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "packs/pack_builder.h"

namespace packs::test {

/// Packs made for a test in a packaged folder of its own, which takes the place of the program's from the first use.
class PackFixture {
 public:
  PackFixture();

  /// The bundles of a pack. Files are made up from their names: a template "templates/X.yaml" is an object named X.
  static packing::PackSource Source(uint32_t version, std::vector<packing::BundleSource> bundles);
  /// Writes the pack into the packaged folder.
  void Ship(const std::string& pack, const packing::PackSource& source) const;
  /// Writes the pack straight into the live folder, as an earlier run would have left it.
  void Install(const std::string& pack, const packing::PackSource& source) const;

  std::filesystem::path Packaged() const { return m_packaged; }
  std::filesystem::path Live() const;

 private:
  std::filesystem::path m_packaged;
};

}  // namespace packs::test
