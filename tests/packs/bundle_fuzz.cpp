#include <cstdlib>

#include "engine/bundles/asset_bundle.h"
#include "support/engine_test.h"

// A bundle of any bytes: it loads or is refused, its assets read or fail, and it leaves nothing behind, mounted or
// written.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::filesystem::path& parent = test::TemporaryFolder();
  if (const auto bundle = engine::AssetBundle::LoadFromMemory({data, size})) {
    for (const std::string& asset : bundle->GetAllAssetNames()) {
      bundle->LoadAsset<engine::TextAsset>(asset);
      bundle->LoadAsset<engine::AssetBundleManifest>(asset);
      try {
        bundle->LoadAsset<engine::Template<>>(asset);
      } catch (const std::exception&) {
        // A damaged template is the loader's to report.
      }
    }
    bundle->GetAllScenePaths();
    bundle->Unload(true);
  }
  if (!engine::AssetBundle::GetAllLoadedAssetBundles().empty()) std::abort();
  if (!std::filesystem::is_empty(parent)) std::abort();
  return 0;
}
