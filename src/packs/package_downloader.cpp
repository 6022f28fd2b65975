/*
 * Runs a two-step download as a coroutine: it finds a working URL in a group, then fetches the
 * bundles that the main manifest lists and the disk lacks. StartDownload clears the last results
 * and starts Run, which awaits both steps in order; an error recorded in the first makes the
 * second return at once. Results travel through the public state fields, and the callbacks receive
 * the downloader itself to read them from.
 */
#include "packs/package_downloader.h"

#include <filesystem>

#include "packs/asset_bundle_manager.h"
#include "packs/resources_manifest.h"

namespace packs {

bool PackageDownloader::StartDownload(std::vector<std::string> url_group, std::vector<std::string> packages_name) {
  const Ref<AssetBundleManager> main = AssetBundleManager::Instance();
  if (!main || !main->IsReady()) return false;
  // IsDone is false before the first run as well, so the state None tells an idle downloader from
  // a running one. A finished or stopped run has IsDone set and may be followed by another.
  if (!IsDone && CurrentState != emState::None) return false;
  Reset();
  url_group_ = std::move(url_group);
  packages_name_ = std::move(packages_name);
  StartRoutine(Run());
  return true;
}

// The callbacks stay, and so does the last bundle downloader, which BundleDownloader() returns
// until a later run replaces it.
void PackageDownloader::Reset() {
  IsDone = false;
  ErrorCode = emErrorCode::None;
  CurrentState = emState::None;
  CurrentStateCompleteValue = 0;
  CurrentStateTotalValue = 0;
  current_url_.clear();
}

void PackageDownloader::CancelDownload() { Stop(emState::Cancel, false); }

void PackageDownloader::AbortDownload() { Stop(emState::Abort, true); }

void PackageDownloader::Stop(emState state, bool isAbort) {
  // The routines stop first, so that Run cannot move on and overwrite the state set below.
  // ErrorCode is left alone: a cancelled run does not count as failed unless an error was already
  // recorded.
  StopAllRoutines();
  if (verifier_) verifier_->Abort();
  if (ab_download_) isAbort ? ab_download_->Abort() : ab_download_->Cancel();
  CurrentState = state;
  Raise(OnUpdate);
  IsDone = true;
  Raise(OnDone);
}

void PackageDownloader::Destroyed() {
  if (ab_download_) ab_download_->Abort();
}

void PackageDownloader::Error(emErrorCode ec, const std::string& message) {
  ErrorCode = ec;
  Log::Error("{}", Described(ec, message));
}

void PackageDownloader::Progress(float complete, float total) {
  CurrentStateCompleteValue = complete;
  CurrentStateTotalValue = total;
}

void PackageDownloader::SetState(emState state) {
  CurrentState = state;
  Raise(OnUpdate);
}

void PackageDownloader::Raise(const Callback& callback) {
  if (callback) callback(*this);
}

Routine PackageDownloader::Run() {
  SetState(emState::VerifyURL);
  co_await VerifyURL();
  SetState(emState::DownloadAssetBundle);
  co_await DownloadAssetBundle();
  CurrentState = IsFailed() ? emState::Failed : emState::Completed;
  // Listeners get the final state here with IsDone still false; OnDone then follows with it set.
  Raise(OnUpdate);
  IsDone = true;
  Raise(OnDone);
}

Routine PackageDownloader::VerifyURL() {
  if (IsFailed()) co_return;
  Progress(0, 1);
  Raise(OnUpdate);
  for (std::string& url : url_group_) url = Common::CalcAssetBundleDownloadURL(url);
  verifier_ = std::make_unique<baselib::URLVerifier>(url_group_);
  verifier_->Start();
  while (!verifier_->IsDone()) co_await NextFrame();
  current_url_ = verifier_->URL();
  if (current_url_.empty()) co_return Error(emErrorCode::InvalidURL);
  Progress(1, 1);
  Raise(OnUpdate);
}

Routine PackageDownloader::DownloadAssetBundle() {
  if (IsFailed()) co_return;
  // An empty list names no package either.
  if (packages_name_.empty()) co_return Error(emErrorCode::InvalidPackageName);
  const std::string main = AssetBundleManager::MAIN_APP_PACK;
  std::vector<std::string> missing;
  if (const auto manifest = Common::LoadMainManifest(main)) {
    for (const std::string& name : manifest->GetAllAssetBundles()) {
      // With an error code, exists() returns false instead of throwing, so a file that cannot be
      // checked counts as missing.
      std::error_code ignored;
      if (!std::filesystem::exists(Common::GetFileFullName(name, main), ignored)) missing.push_back(name);
    }
  }
  if (missing.empty()) co_return;

  ab_download_ = std::make_unique<AssetBundleDownloader>(current_url_, 1);
  // The package names do not filter the bundles; the first one, in lower case, gives the last part
  // of this path.
  ab_download_->Start(Common::PATH() + "/" + Common::ToLower(packages_name_.front()), std::move(missing),
                      Common::LoadResourcesManifest(main));
  for (;;) {
    // Reported before the test for the end, so listeners also see the closing sizes.
    Progress(static_cast<float>(ab_download_->CompletedSize()), static_cast<float>(ab_download_->TotalSize()));
    Raise(OnUpdate);
    if (ab_download_->IsDone()) break;
    co_await NextFrame();
  }
  if (ab_download_->ErrorCode() != emErrorCode::None) Error(emErrorCode::DownloadAssetBundleFailed);
}

}  // namespace packs
