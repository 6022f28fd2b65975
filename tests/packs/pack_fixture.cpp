/*
 * Makes packs for tests by handing PackBuilder a description and the Contents function, which
 * derives a file's text from its name alone, so the same name gives the same text in any pack.
 * Ship and Install differ only in the target folder, which lets a test set a shipped version
 * against an installed one.
 */
#include "pack_fixture.h"

#include "engine/storage/folders.h"
#include "packs/common.h"
#include "support/engine_test.h"

namespace packs::test {

namespace fs = std::filesystem;

namespace {

std::string Contents(const std::string& file) {
  if (file.starts_with("templates/")) return "name: " + fs::path(file).stem().string() + "\n";
  // scenes/PackDock.yaml becomes a scene with one object, PackDockRoot.
  if (file.starts_with("scenes/")) return "- {name: " + fs::path(file).stem().string() + "Root}\n";
  return "text of " + file;
}

}  // namespace

PackFixture::PackFixture() : m_packaged(::test::TemporaryFolder() / "packaged") {
  fs::create_directories(m_packaged);
  engine::Folders::SetPackaged(m_packaged);
}

packing::PackSource PackFixture::Source(uint32_t version, std::vector<packing::BundleSource> bundles) {
  return {.Version = version, .Bundles = std::move(bundles)};
}

void PackFixture::Ship(const std::string& pack, const packing::PackSource& source) const {
  // Shipped packs lie under AssetBundle, while live ones lie directly in the live folder.
  packing::PackBuilder::Write(pack, source, Contents, m_packaged / "AssetBundle");
}

void PackFixture::Install(const std::string& pack, const packing::PackSource& source) const {
  packing::PackBuilder::Write(pack, source, Contents, Live());
}

fs::path PackFixture::Live() const { return Common::PATH(); }

}  // namespace packs::test
