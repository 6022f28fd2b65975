// Bundles loaded from the pack folder or a finished request, and their disposal.

#include "baselib/files/file_helper.h"
#include "packs/asset_bundle_base_game_manager.h"
#include "packs/asset_bundle_base_game_manager_parts.h"
#include "packs/asset_bundle_downloader.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"

namespace packs {
namespace {

using manager_parts::Contains;
using manager_parts::IsLocalFile;
using manager_parts::SendRequest;
using manager_parts::Settings;

/// A newly made bundle under its name, kept in the scene registry when it holds scenes.
template <class Registry>
BundlePtr Named(const std::string& name, BundlePtr bundle, Registry& sceneBundles) {
  // A failed load arrives here as null and goes on as null, so the callers can pass a loader's
  // result straight in without a check of their own.
  if (!bundle) return nullptr;
  bundle->SetName(name);
  // Writing through the index replaces an earlier entry of the same name, so a bundle loaded again
  // takes the place of one that is no longer live.
  if (!bundle->GetAllScenePaths().empty()) sceneBundles[name] = bundle;
  return bundle;
}

}  // namespace

// Looks in three places, in a fixed order: the loaded bundles by name, the scene registry by name,
// and, when an asset name is given, the loaded bundles by content. With an empty asset name the
// answer can only come from a name match, which is what the create and dispose methods rely on.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::GetCachedAssetBundle(const std::string& assetbundleName,
                                                              const std::string& assetName) {
  // One list serves both searches. The first pass goes through the whole of it for the name before
  // the second looks at contents, so a bundle of the right name wins over an earlier one that
  // merely holds the asset.
  const auto loaded = AssetBundle::GetAllLoadedAssetBundles();
  for (const BundlePtr& bundle : loaded) {
    if (bundle->name() == assetbundleName) return bundle;
  }
  // An entry can outlast its bundle, as when the bundle is unloaded by other means than
  // DisposeAssetBundle. The liveness check keeps such an entry from being handed out.
  if (const auto found = sceneAssetBundleDic.find(assetbundleName);
      found != sceneAssetBundleDic.end() && AssetBundle::IsLive(found->second)) {
    return found->second;
  }
  // From here on the bundle returned may bear another name than the one asked for, because it is
  // chosen by the asset it contains.
  if (assetName.empty()) return nullptr;
  for (const BundlePtr& bundle : loaded) {
    if (bundle->Contains(assetName)) return bundle;
  }
  return nullptr;
}

// The name is looked up first, so a second call for a loaded bundle returns that one and leaves
// the file unread. The result is null when the file can't be loaded.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::CreateFromFile(const std::string& assetbundleName, const std::string& file) {
  if (BundlePtr cached = GetCachedAssetBundle(assetbundleName, "")) return cached;
  return Named(assetbundleName, AssetBundle::LoadFromFile(Common::ToLocalPath(file)), sceneAssetBundleDic);
}

// A bundle already loaded under this name wins: the bytes and the checksum are then ignored.
// TryGetAssetBundle depends on this when its disk load has already succeeded.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::CreateFromMemory(const std::string& assetbundleName, std::string bytes,
                                                          uint32_t crc) {
  if (BundlePtr cached = GetCachedAssetBundle(assetbundleName, "")) return cached;
  return Named(assetbundleName, AssetBundle::LoadFromMemory(std::move(bytes), crc), sceneAssetBundleDic);
}

// Resolves a name to a file in steps: a loaded bundle, then the file in the folder that the
// settings select, then a copy made from the initial folder into the data folder. Each refusal
// gives null, and so does a missing main manifest, even for a bundle that is already loaded.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundle(const std::string& assetbundlename, const std::string& subapp,
                                                         const std::string& assetName) {
  if (assetbundlename.empty() || !MainManifest) return nullptr;
  if (BundlePtr cached = GetCachedAssetBundle(assetbundlename, assetName)) return cached;
  const std::string pack = Common::ToLower(subapp);
  // Without an asset name the bundle must carry its pack in its name. For subapp "MainApp" the
  // pack is "mainapp", so "mainapp_ui" passes and "other_ui" gives null. An asset name lifts this
  // test, but not the name checks that follow.
  if (!Contains(Common::ToLower(assetbundlename), pack) && assetName.empty()) return nullptr;
  // The name comes from a manifest that may have been downloaded, and becomes a path to read and write.
  if (!Common::IsSafeName(assetbundlename) || !Common::IsSafeName(pack)) return nullptr;
  std::string file =
      (Settings().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH()) + "/" + pack + "/" + assetbundlename;
  // What lies in the data folder may be damaged or put there by another: a file that is not what the manifest states
  // is taken as one not there yet.
  const ResourcesManifestRawData::AssetBundle* record =
      ResourcesManifest ? ResourcesManifest->GetAssetBundleInfo(assetbundlename, false) : nullptr;
  // With no manifest, or no record for this name in it, the file's presence is enough. With a
  // record its content must match as well. The test runs once before the copy and once after it.
  const auto isInPlace = [&](const std::string& path) {
    return IsLocalFile(path) && (!record || AssetBundleDownloader::MatchesManifest(Common::ToLocalPath(path), *record));
  };
  // The copy goes to the data folder whichever folder was looked in first, and from then on the
  // path points there. With IsNeedHotFix off, a bundle missing from the initial folder can
  // therefore still be found as an earlier copy in the data folder.
  if (!isInPlace(file)) {
    const std::string live = Common::PATH() + "/" + pack + "/" + assetbundlename;
    // A failed copy is logged and not passed on, because the check after it decides: a usable file
    // may already lie at the target.
    try {
      baselib::FileHelper::SyncCopyStreamingAssetsToFile(Common::INITIAL_PATH() + "/" + pack + "/" + assetbundlename,
                                                         live);
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
    }
    file = live;
  }
  // The copied file has to pass the same test as the first one, so a copy that differs from the
  // manifest's record is refused and not loaded.
  if (!isInPlace(file)) return nullptr;
  BundlePtr bundle = CreateFromFile(assetbundlename, file);
  if (bundle) bundle->SetName(assetbundlename);
  return bundle;
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundle(const std::string& assetBundleName) {
  return LoadAssetBundle(assetBundleName, "mainapp", "");
}

// Loads each dependency before the bundle itself and gives up at the first one that can't be
// found. Dependencies loaded up to that point stay loaded. The flag silences the message about a
// missing dependency, but not those about an empty name or a missing manifest.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundleAndDependencies(const std::string& assetbundlename,
                                                                        bool isLogError) {
  if (assetbundlename.empty()) {
    Log::Error("assetbundlename is null!");
    return nullptr;
  }
  if (!MainManifest) {
    Log::Error("Main manifest is null!");
    return nullptr;
  }
  // The sub-game manager is asked first and the main one second, so a dependency may belong to
  // either, whichever manager this method was called on.
  const auto loadFromEither = [](const std::string& name) -> BundlePtr {
    if (BundlePtr bundle = AssetBundleSubGameManager::Instance()->LoadAssetBundle(name)) return bundle;
    return AssetBundleManager::Instance()->LoadAssetBundle(name);
  };
  for (const std::string& dependency : MainManifest->GetAllDependencies(assetbundlename)) {
    if (!loadFromEither(dependency)) {
      if (isLogError) {
        Log::Error("{}'s Dependency AssetBundle can't find. Name is {}!", assetbundlename, dependency);
      }
      return nullptr;
    }
  }
  return loadFromEither(assetbundlename);
}

// Order is priority: the first name that loads with its dependencies ends the search. An empty
// list, or one where each name fails, gives null. Dependencies loaded for a name that failed are
// not unloaded.
template <class T>
BundlePtr AssetBundleBaseGameManager<T>::FirstLoadedBundle(const std::vector<std::string>& names, bool isLogError) {
  for (const std::string& name : names) {
    if (BundlePtr bundle = LoadAssetBundleAndDependencies(name, isLogError)) return bundle;
  }
  return nullptr;
}

// Turns a request into a bundle. The output is cleared first, so it is null whenever the result is
// false. An unfinished or failed request isn't an error yet, since the bundle may be on disk or
// already loaded.
template <class T>
bool AssetBundleBaseGameManager<T>::TryGetAssetBundle(const std::string& assetBundleName, const std::string& pathOrUrl,
                                                      const std::string& subapp,
                                                      const std::shared_ptr<WebRequest>& webRequest, BundlePtr& ab) {
  ab = nullptr;
  if (assetBundleName.empty() || pathOrUrl.empty() || !webRequest || subapp.empty()) return false;
  // The result is dropped on purpose: a bundle found on disk becomes a loaded one, and both
  // branches below then find it by name. The downloaded bytes matter only when this load brought
  // nothing.
  LoadAssetBundle(assetBundleName, subapp, "");
  if (webRequest->IsDone() && !webRequest->Failed()) {
    ab = CreateFromMemory(assetBundleName, webRequest->Body(), GetAssetBundleCRC(assetBundleName, nullptr));
  } else {
    ab = GetCachedAssetBundle(assetBundleName, "");
  }
  if (ab) return true;
  Log::Error("[ASSETBUNDLE]Try get AssetBundle failed : {}", assetBundleName);
  return false;
}

// The text parameters are taken by value because the routine is suspended during the request and
// must own them. The callback is called without a test, so it must hold a function. It gets null
// on a refusal.
template <class T>
Routine AssetBundleBaseGameManager<T>::LoadAssetBundleAsync(std::string assetbundlename, std::string subapp,
                                                            std::function<void(BundlePtr)> onFinished) {
  if (assetbundlename.empty() || !MainManifest) co_return onFinished(nullptr);
  if (BundlePtr cached = GetCachedAssetBundle(assetbundlename, "")) co_return onFinished(cached);
  const std::string pack = Common::ToLower(subapp);
  if (!Contains(Common::ToLower(assetbundlename), pack) || !Common::IsSafeName(assetbundlename)) {
    co_return onFinished(nullptr);
  }
  // The pack is the lower-case subapp and doubles as the folder name: subapp "MainApp" and bundle
  // "mainapp_ui" give a path ending in "/mainapp/mainapp_ui".
  const std::string uri =
      (Settings().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH()) + "/" + pack + "/" + assetbundlename;
  // The checksum is looked up by the text after the last slash, "mainapp_ui" in a path ending in
  // "/mainapp/mainapp_ui". Without a resources manifest 0 is passed on.
  const uint32_t crc = ResourcesManifest ? ResourcesManifest->GetAssetBundleCrc(uri.substr(uri.rfind('/') + 1)) : 0;
  // The routine owns the request through this pointer, which keeps it alive across the wait and
  // until the bundle has been read from it.
  const auto request = SendRequest(uri);
  co_await *request;
  BundlePtr bundle = AssetBundle::LoadFromRequest(*request, crc);
  if (bundle) bundle->SetName(assetbundlename);
  onFinished(bundle);
}

// The empty asset name matters here: the look-up then matches by name alone and can't pick another
// bundle for what it contains. A name that isn't loaded is ignored.
template <class T>
void AssetBundleBaseGameManager<T>::DisposeAssetBundle(const std::string& assetbundleName, bool unloadAllAssets) {
  if (const BundlePtr bundle = GetCachedAssetBundle(assetbundleName, "")) {
    bundle->Unload(unloadAllAssets);
    sceneAssetBundleDic.erase(assetbundleName);
  }
}

// The bundle's name is read for the registry before the unload, so that entry is gone by the time
// the bundle is. Null is ignored.
template <class T>
void AssetBundleBaseGameManager<T>::DisposeAssetBundle(const BundlePtr& assetBundle, bool unloadAllAssets) {
  if (!assetBundle) return;
  sceneAssetBundleDic.erase(assetBundle->name());
  assetBundle->Unload(unloadAllAssets);
}

// Each part instantiates only the members that it defines; the class itself is instantiated once, beside its
// look-ups.
#define INSTANTIATE_THIS_PART(Manager)                                                                             \
  template BundlePtr AssetBundleBaseGameManager<Manager>::GetCachedAssetBundle(const std::string& assetbundleName, \
                                                                               const std::string& assetName);      \
  template BundlePtr AssetBundleBaseGameManager<Manager>::CreateFromFile(const std::string& assetbundleName,       \
                                                                         const std::string& file);                 \
  template BundlePtr AssetBundleBaseGameManager<Manager>::CreateFromMemory(const std::string& assetbundleName,     \
                                                                           std::string bytes, uint32_t crc);       \
  template BundlePtr AssetBundleBaseGameManager<Manager>::LoadAssetBundle(                                         \
      const std::string& assetbundlename, const std::string& subapp, const std::string& assetName);                \
  template BundlePtr AssetBundleBaseGameManager<Manager>::LoadAssetBundle(const std::string& assetBundleName);     \
  template BundlePtr AssetBundleBaseGameManager<Manager>::LoadAssetBundleAndDependencies(                          \
      const std::string& assetbundlename, bool isLogError);                                                        \
  template BundlePtr AssetBundleBaseGameManager<Manager>::FirstLoadedBundle(const std::vector<std::string>& names, \
                                                                            bool isLogError);                      \
  template bool AssetBundleBaseGameManager<Manager>::TryGetAssetBundle(                                            \
      const std::string& assetBundleName, const std::string& pathOrUrl, const std::string& subapp,                 \
      const std::shared_ptr<WebRequest>& webRequest, BundlePtr& ab);                                               \
  template Routine AssetBundleBaseGameManager<Manager>::LoadAssetBundleAsync(                                      \
      std::string assetbundlename, std::string subapp, std::function<void(BundlePtr)> onFinished);                 \
  template void AssetBundleBaseGameManager<Manager>::DisposeAssetBundle(const std::string& assetbundleName,        \
                                                                        bool unloadAllAssets);                     \
  template void AssetBundleBaseGameManager<Manager>::DisposeAssetBundle(const BundlePtr& assetBundle,              \
                                                                        bool unloadAllAssets);

// The template bodies live in this source file, so other sources can link only against what is
// instantiated here. A member added above needs its line in the macro, with the same signature,
// and so does a changed one.
INSTANTIATE_THIS_PART(AssetBundleManager)
INSTANTIATE_THIS_PART(AssetBundleSubGameManager)
#undef INSTANTIATE_THIS_PART

}  // namespace packs
