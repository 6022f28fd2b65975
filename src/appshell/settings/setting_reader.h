/*
 * Supplies the two asset names that the generic reader asks for, one for the main settings and one
 * for a sub-game; the class adds no loading code of its own.
 */
#pragma once

#include <string>

#include "appshell/settings/i_scriptable_object_reader.h"
#include "appshell/settings/setting_asset.h"

namespace appshell {

/// The door to the build's configuration: `SettingReader::ScriptableObject()`.
class SettingReader final : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }
};

}  // namespace appshell
