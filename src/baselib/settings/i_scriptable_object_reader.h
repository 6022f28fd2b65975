#pragma once

#include <memory>
#include <string>

#include "baselib/common.h"
#include "baselib/files/file_helper.h"
#include "engine/assets/data_asset.h"
#include "engine/storage/json_mapping.h"

namespace baselib {

/// Loads one data asset for the whole run: a sub game's if there is one, else the main app's. Reader names the two.
template <class Reader, class Asset>
class IScriptableObjectReader {
 public:
  virtual ~IScriptableObjectReader() = default;

  /// Null, with an error in the log, for as long as neither exists.
  static std::shared_ptr<Asset> ScriptableObject() {
    if (s_asset) return s_asset;
    const Reader reader;
    s_asset = LoadDataAsset<Asset>(reader.SubGameScriptableObjectAssetNameInResources());
    if (!s_asset) s_asset = LoadDataAsset<Asset>(reader.ScriptableObjectAssetNameInResources());
    if (!s_asset)
      Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", reader.ScriptableObjectAssetNameInResources());
    return s_asset;
  }

  /// Overwrites the fields that the packaged overlay names, if the asset has been loaded.
  static void ResetToStreamingAssetJson() {
    if (!s_asset) return;
    const std::string overlay = baselib::FileHelper::ReadStreamingAssetsFileAllText(OVERLAY_FILE);
    if (overlay.empty()) return;
    try {
      OverlayJson(*s_asset, overlay);
    } catch (const FormatError& error) {
      Log::Error("{}: {}", OVERLAY_FILE, error.what());
    }
  }

  virtual std::string ScriptableObjectAssetNameInResources() const = 0;
  virtual std::string SubGameScriptableObjectAssetNameInResources() const = 0;

 private:
  static constexpr const char* OVERLAY_FILE = "settingasset.json";

  static inline std::shared_ptr<Asset> s_asset;
};

}  // namespace baselib
