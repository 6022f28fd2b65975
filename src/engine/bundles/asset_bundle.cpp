/*
 * Opens zip archives as bundles and tracks which are loaded. The three loaders differ in where the
 * bytes come from and all end in Open, which parses the index, mounts the files and adds the
 * bundle to the shared list. Lookups go from asset name through the index to a file in the
 * archive. Unload undoes Open: it unmounts the files, drops them and takes the bundle off the
 * list, and a null m_files is what marks it as unloaded from then on.
 */
#include "engine/bundles/asset_bundle.h"

#include <algorithm>
#include <mutex>

#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/archive/zip_assets.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "engine/storage/json_mapping.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is unsigned because tolower is undefined for negative values, which a plain char
  // may hold in non-ASCII text.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::shared_ptr<AssetBundle>> loaded;
  return loaded;
}

}  // namespace

void AssetBundle::Index::Describe(Fields<Index>& fields) {
  fields.Optional("Assets", &Index::Assets);
  fields.Optional("Scenes", &Index::Scenes);
}

AssetBundle::AssetBundle(std::shared_ptr<ZipAssets> files, Index index)
    : m_files(std::move(files)), m_index(std::move(index)) {}

AssetBundle::~AssetBundle() = default;

// The archive and its index are read before anything is mounted or listed, so bytes that are no
// bundle leave no trace but the log entry.
std::shared_ptr<AssetBundle> AssetBundle::Open(std::string bytes, std::string_view origin) {
  try {
    auto files = std::make_shared<ZipAssets>(ZipReader::FromBytes(std::move(bytes)));
    const std::optional<std::string> indexText = files->Read(INDEX_ENTRY);
    if (!indexText) throw FormatError(std::string(INDEX_ENTRY) + " is missing");
    Index index = FromJson<Index>(*indexText);
    // Lowered once here, so that FileOf has to lower only the name it is asked for.
    for (auto& [asset, file] : index.Assets) asset = Lower(asset);
    // The constructor is private, out of make_shared's reach.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(files), std::move(index)));
    Assets::Mount(bundle->m_files);
    Loaded().push_back(bundle);
    return bundle;
  } catch (const std::exception& failure) {
    Log::Error("{} is no asset bundle: {}", origin, failure.what());
    return nullptr;
  }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  if (!IsFile(path)) {
    Log::Error("No asset bundle at {}", path.string());
    return nullptr;
  }
  std::string bytes;
  try {
    bytes = engine::ReadFile(path);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return nullptr;
  }
  return Open(std::move(bytes), path.string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, uint32_t crc) {
  // Zero means that no check is wanted.
  if (crc != 0 && Crc32(bytes) != crc) {
    Log::Error("An asset bundle of {} bytes fails its CRC check: {:X} expected", bytes.size(), crc);
    return nullptr;
  }
  return Open(std::move(bytes), "A block of bytes");
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromRequest(const WebRequest& request, uint32_t crc) {
  if (!request.IsDone() || request.Failed()) return nullptr;
  return LoadFromMemory(request.Body(), crc);
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Walks a copy of the list, because Unload erases from the list itself; the copy also keeps each
  // bundle alive during its call.
  for (const std::shared_ptr<AssetBundle>& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

bool AssetBundle::Contains(std::string_view assetName) const { return FileOf(assetName).has_value(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (IsLoaded()) {
    for (const auto& [asset, file] : m_index.Assets) names.push_back(asset);
  }
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  if (IsLoaded()) {
    for (const auto& [path, file] : m_index.Scenes) paths.push_back(path);
  }
  return paths;
}

std::optional<std::string> AssetBundle::FileOf(std::string_view assetName) const {
  if (!IsLoaded()) return std::nullopt;
  const std::string lower = Lower(assetName);
  // When several names are equal in lower case, the first in the index wins.
  for (const auto& [asset, file] : m_index.Assets) {
    if (asset == lower) return file;
  }
  return std::nullopt;
}

std::optional<std::string> AssetBundle::ReadFile(std::string_view assetName) const {
  // An unloaded bundle also yields none here, so m_files is not null at the read below.
  const std::optional<std::string> file = FileOf(assetName);
  if (!file) return std::nullopt;
  try {
    return m_files->Read(*file);
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", m_name, failure.what());
    return std::nullopt;
  }
}

void AssetBundle::Unload(bool unloadAllObjects) {
  if (!IsLoaded()) return;
  // Unmounting needs the files, so it comes before the reset.
  Assets::Unmount(*m_files);
  m_files.reset();
  // Without this the index stays, and IsStreamedSceneAssetBundle, which does not ask whether the
  // bundle is loaded, still answers from it.
  if (unloadAllObjects) m_index = {};
  // The list may hold the last owner: nothing of this bundle is touched after it lets go.
  std::erase_if(Loaded(), [this](const auto& bundle) { return bundle.get() == this; });
}

}  // namespace engine
