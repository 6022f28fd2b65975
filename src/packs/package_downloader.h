#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baselib/download/url_verifier.h"
#include "packs/asset_bundle_downloader.h"
#include "packs/common.h"
#include "packs/em_error_code.h"

namespace packs {

/// Fetches the main app's bundles that are missing from its live pack, once the main app's pack manager is ready.
/// Kept as part of the game's named set, though no scene places it.
class PackageDownloader final : public Component {
 public:
  enum class emState { None, VerifyURL, DownloadAssetBundle, Completed, Failed, Cancel, Abort, Max };

  using Callback = std::function<void(PackageDownloader&)>;

  /// Refused before the main app's pack manager is ready, and while a run is going on.
  bool StartDownload(std::vector<std::string> url_group, std::vector<std::string> packages_name);
  void CancelDownload();
  void AbortDownload();
  void Reset();
  bool IsFailed() const { return ErrorCode != emErrorCode::None; }
  const AssetBundleDownloader* BundleDownloader() const { return ab_download_.get(); }

  Callback OnUpdate;
  Callback OnDone;
  bool IsDone = false;
  emErrorCode ErrorCode = emErrorCode::None;
  emState CurrentState = emState::None;
  float CurrentStateCompleteValue = 0;
  float CurrentStateTotalValue = 0;

 private:
  void Created() override { Reset(); }
  void Destroyed() override;

  void Stop(emState state, bool isAbort);
  void Error(emErrorCode ec, const std::string& message = "");
  void Progress(float complete, float total);
  void SetState(emState state);
  void Raise(const Callback& callback);
  Routine Run();
  Routine VerifyURL();
  Routine DownloadAssetBundle();

  std::vector<std::string> url_group_;
  std::string current_url_;
  std::vector<std::string> packages_name_;
  std::unique_ptr<baselib::URLVerifier> verifier_;
  std::unique_ptr<AssetBundleDownloader> ab_download_;
};

}  // namespace packs
