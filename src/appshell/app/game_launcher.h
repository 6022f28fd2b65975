#pragma once

#include "appshell/common.h"
#include "appshell/settings/command_pos_enum.h"

namespace appshell {

/// The first scene's object of a start from content packs: it makes sure the native receiver exists, loads from
/// bundles, has the main app's pack made ready, then makes the main app's launch template from that pack.
class GameLauncher final : public Component {
 public:
  static void Describe(Fields<GameLauncher>& fields);

  /// The taps that switch the log when the configuration names none.
  static inline const std::vector<CommandPosEnum> DEFAULT_LOG_SEQUENCE = {
      CommandPosEnum::Left, CommandPosEnum::Right, CommandPosEnum::Top, CommandPosEnum::Bottom, CommandPosEnum::Left};
  /// The taps that switch the debug console.
  static inline const std::vector<CommandPosEnum> CONSOLE_SEQUENCE = {
      CommandPosEnum::Top, CommandPosEnum::Left, CommandPosEnum::Bottom, CommandPosEnum::Right, CommandPosEnum::Top};
  static constexpr const char* BRIDGE_RESOURCE = "Prefabs/_OVLibraryBridge_";
  static constexpr const char* LAUNCH_TEMPLATE = "Prefabs/GameLaunch.prefab";
  /// Where the game goes when the pack has no launch template.
  static constexpr const char* LAUNCH_SCENE = "Launch";

  void Started() override;

 private:
  Routine StartUp();
};

}  // namespace appshell
