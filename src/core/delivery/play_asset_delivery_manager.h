#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/foundation/mono_singleton.h"
#include "engine/assets/assets.h"

namespace core {

/// Hands out assets from the store's downloadable packs. This game ships whole, so its downloads end at once and
/// deliver nothing: only a pack that was added by hand can be loaded from.
class PlayAssetDeliveryManager final : public MonoSingleton<PlayAssetDeliveryManager> {
 public:
  using Pack = std::shared_ptr<const AssetSource>;

  /// T is a kind of asset with a static Find, such as Template<>; the path is its file's: "templates/Palm.yaml".
  template <class T>
  static void LoadAsset(const std::string& assetBundleName, const std::string& projectPath,
                        std::function<void(T)> onComplete) {
    Instance()->Request(assetBundleName, projectPath, TypeName<T>(), [onComplete](const std::string& name) -> Callback {
      const T asset = T::Find(name);
      return asset ? Callback([=] { onComplete(asset); }) : nullptr;
    });
  }
  static void PreloadAssetBundle(const std::string& assetBundleName, std::function<void(bool)> onRequestComplete);
  static bool IsLoaded(const std::string& name) { return Instance()->m_loadedAssetBundles.contains(name); }
  static bool IsLoaded(const std::string& name, Pack& pack);
  static void AddLoadedAssetBundle(const std::string& name, Pack pack);
  void DownloadBundle(const std::string& bundleName, std::function<void(bool)> onRequestComplete);

  void Created() override;

 private:
  /// Opens the asset of this name, and gives the call that hands it over; none if it is of another kind.
  using Opener = std::function<Callback(const std::string& name)>;

  void Request(const std::string& packName, const std::string& path, const std::string& typeName, Opener open);
  Routine LoadFromPack(Pack pack, std::string path, std::string typeName, Opener open);
  /// Where a store's delivery would go.
  Routine Download(std::string /*packName*/, std::function<void(Pack)> /*onDelivered*/) { co_return; }

  std::map<std::string, Pack> m_loadedAssetBundles;
};

}  // namespace core
