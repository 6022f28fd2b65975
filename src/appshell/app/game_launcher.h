#pragma once

#include "appshell/common.h"
#include "baselib/settings/command_pos_enum.h"

namespace appshell {

/// The first scene's object of a start from content packs: it makes sure the native receiver exists, loads from
/// bundles, has the main app's pack made ready, then makes the main app's launch template from that pack.
class GameLauncher final : public Component {
 public:
  static void Describe(Fields<GameLauncher>& fields);

  /// The taps that switch the log when the configuration names none.
  static inline const std::vector<baselib::CommandPosEnum> DEFAULT_LOG_SEQUENCE = {
      baselib::CommandPosEnum::Left, baselib::CommandPosEnum::Right, baselib::CommandPosEnum::Top,
      baselib::CommandPosEnum::Bottom, baselib::CommandPosEnum::Left};
  /// The taps that switch the debug console.
  static inline const std::vector<baselib::CommandPosEnum> CONSOLE_SEQUENCE = {
      baselib::CommandPosEnum::Top, baselib::CommandPosEnum::Left, baselib::CommandPosEnum::Bottom,
      baselib::CommandPosEnum::Right, baselib::CommandPosEnum::Top};
  static constexpr const char* BRIDGE_RESOURCE = "Prefabs/_OVLibraryBridge_";
  static constexpr const char* LAUNCH_TEMPLATE = "Prefabs/GameLaunch.prefab";
  /// Where the game goes when the pack has no launch template.
  static constexpr const char* LAUNCH_SCENE = "Launch";

  void Started() override;

 private:
  Routine StartUp();
};

}  // namespace appshell
