/*
 * Keeps the packs by name and loads single assets from them. A request takes a pack that is
 * already held, or goes through the download routine, and both ways end in the same loading
 * routine. That routine checks the path, opens the asset by its shorter name, and runs the
 * requester's callback.
 */
#include "core/delivery/play_asset_delivery_manager.h"

namespace core {
namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// "templates/Rewards/Gem.yaml" is the asset "Rewards/Gem".
std::string AssetName(const std::string& path) {
  // Here start is 10 and the dot is at 21, which leaves 11 characters. Without a slash, find gives
  // npos, and adding 1 wraps it to 0, so the name starts at the beginning.
  const std::size_t start = path.find('/') + 1;
  return path.substr(start, path.rfind('.') - start);
}

}  // namespace

void PlayAssetDeliveryManager::Created() {
  MonoSingleton::Created();
  Owner().KeepAcrossLoads();
  Log::Info("Created PAD manager");
}

bool PlayAssetDeliveryManager::IsLoaded(const std::string& name, Pack& pack) {
  // A pack recorded as null still counts as loaded, so a true result does not promise a usable
  // pack.
  pack = IsLoaded(name) ? Instance()->m_loadedAssetBundles.at(name) : nullptr;
  return IsLoaded(name);
}

void PlayAssetDeliveryManager::AddLoadedAssetBundle(const std::string& name, Pack pack) {
  // The first pack under a name stays: emplace refuses a second, which is then not mounted either.
  if (Instance()->m_loadedAssetBundles.emplace(name, pack).second && pack) Assets::Mount(pack);
}

void PlayAssetDeliveryManager::PreloadAssetBundle(const std::string& assetBundleName,
                                                  std::function<void(bool)> onRequestComplete) {
  Log::Info("Preloading asset bundle: {}", assetBundleName);
  if (!IsLoaded(assetBundleName)) return Instance()->DownloadBundle(assetBundleName, std::move(onRequestComplete));
  if (onRequestComplete) onRequestComplete(true);
}

void PlayAssetDeliveryManager::DownloadBundle(const std::string& bundleName,
                                              std::function<void(bool)> onRequestComplete) {
  StartRoutine(Download(bundleName, [onRequestComplete](const Pack& pack) { onRequestComplete(pack != nullptr); }));
}

void PlayAssetDeliveryManager::Request(const std::string& packName, const std::string& path,
                                       const std::string& typeName, Opener open) {
  Log::Info("{} checking...", packName);
  // Captures copies, since a download may call this after Request has returned.
  const auto load = [=, this](Pack pack) { StartRoutine(LoadFromPack(std::move(pack), path, typeName, open)); };
  if (Pack pack; IsLoaded(packName, pack)) {
    Log::Info("{} is already loaded!", packName);
    load(pack);
  } else {
    Log::Info("{} is not loaded!", packName);
    StartRoutine(Download(packName, load));
  }
}

// The parameters are taken by value so that they live in the coroutine across its wait.
Routine PlayAssetDeliveryManager::LoadFromPack(Pack pack, std::string path, std::string typeName, Opener open) {
  Log::Info("{}", TrueOrFalse(!pack));
  Log::Info("Request is null? {}", TrueOrFalse(!pack));
  Log::Info("Path: {}", path);
  co_await NextFrame();

  if (!pack || !pack->Contains(path)) {
    Log::Error("LOADING ERROR: Tried to load non existing asset  {}", path);
  } else if (const Callback handOver = open(AssetName(path))) {
    Log::Info("Object loaded successfully: {}", path);
    handOver();
  } else {
    Log::Error("LOADING ERROR: Wrong format '{}'  {}", typeName, path);
  }
}

}  // namespace core
