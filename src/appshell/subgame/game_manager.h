#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appshell/common.h"
#include "baselib/singletons/boot_mono_singleton.h"

namespace appshell {

/// Starts a sub game: points the loading facade at the game's folder, relaunches the sub-game pack manager for it and
/// tells the listener once the pack is ready or has failed. The pack manager's error state tells the two apart.
class GameManager final : public baselib::BootMonoSingleton<GameManager> {
 public:
  using BundleNamesFunc = std::function<std::vector<std::string>()>;

  /// Called once per start, when its wait has finished.
  std::function<void()> OnStartGameCallback;
  std::function<void(float, float, float)> OnAssetBundleDownloadUpdate;
  std::function<void(float, float, float)> OnAssetBundleDownloadUpdateMain;
  bool isStartedNative = false;

  /// The two name sources are passed on to the start and not consulted.
  void StartGame(const std::string& gameName, BundleNamesFunc extendedEmbedSubGameAssetBundleNames,
                 BundleNamesFunc extendedEmbedMainAppAssetBundleNames);
  /// Empty by design: a sub game needs no start of the platform's own.
  void StartNative() {}

 private:
  Routine StartGameAsync(std::string gameName, BundleNamesFunc moreSubGameAssetBundleNamesFunc,
                         BundleNamesFunc moreMainAppAssetBundleNamesFunc);
};

}  // namespace appshell
