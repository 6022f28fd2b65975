/*
 * Supplies the two asset names for the inherited loader, which tries the sub game's first, falls
 * back to the main one, and keeps what it finds.
 */
#pragma once

#include <string>

#include "baselib/settings/i_scriptable_object_reader.h"
#include "baselib/settings/setting_asset.h"

namespace baselib {

/// The door to the build's configuration: `SettingReader::ScriptableObject()`.
class SettingReader final : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }
};

}  // namespace baselib
