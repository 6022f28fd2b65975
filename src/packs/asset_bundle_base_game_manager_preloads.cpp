// Bundles fetched ahead of use through the request scheduler, with retries, and in the background.

#include "engine/net/network.h"
#include "packs/asset_bundle_base_game_manager.h"
#include "packs/asset_bundle_base_game_manager_parts.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"

namespace packs {
namespace {

using manager_parts::Contains;
using manager_parts::Settings;

}  // namespace

// The callback runs before the log line, and a missing callback is allowed. Early refusals in
// PreloadAssetBundleCoroutine call the callback directly and so leave no log line.
template <class T>
void AssetBundleBaseGameManager<T>::Error(const std::string& msg, const ErrorCallback& onError, bool logError) {
  if (onError) onError(std::runtime_error(msg));
  if (logError) Log::Error("{}", msg);
}

// Made at first use, together with the one routine that runs it. Later calls return the same
// object, so preloads started through this manager see each other's tasks.
template <class T>
AssetBundleTaskDownloader& AssetBundleBaseGameManager<T>::Downloader() {
  if (!_downloader) {
    _downloader = std::make_unique<AssetBundleTaskDownloader>();
    this->StartRoutine(_downloader->Run(Ref<Component>(this)));
  }
  return *_downloader;
}

// Fetches one bundle in stages: refuse, load from disk, join a fetch already registered for the
// same path, or send a request and retry it. Parameters are taken by value because the routine
// outlives the call that started it. The callbacks may be empty.
template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAssetBundleCoroutine(std::string assetbundleName, std::string pathOrUrl,
                                                                   BundleCallback onSucceed,
                                                                   ProgressCallback progressAction,
                                                                   ErrorCallback onError, bool retry, int retriedCount,
                                                                   BundleInfoGetter, bool startImmediate,
                                                                   bool isExtraDataBundle) {
  // This comes before the disk look-up, so without a network even a bundle that is already on disk
  // or loaded ends in an error here.
  if (!Network::IsReachable()) {
    if (onError) onError(std::runtime_error("NetworkReachability.NotReachable : " + assetbundleName));
    co_return;
  }
  AssetBundleTaskDownloader& downloader = Downloader();
  // A name is admitted if it contains the lower-case pack name, is the main manifest, or was
  // marked as extra data by the caller.
  const bool isAdmitted = Contains(assetbundleName, Common::ToLower(GamePackName)) ||
                          assetbundleName == MAIN_MANIFEST_FILE || isExtraDataBundle;
  if (!isAdmitted) {
    // A refused name with "mainapp" in it ends without a word: neither callback runs. A caller
    // that counts results has to reckon with that.
    if (onError && !Contains(assetbundleName, "mainapp")) {
      onError(std::runtime_error("Not support assetbundle name: " + assetbundleName));
    }
    co_return;
  }
  // Without a main manifest this load returns null at once, so the manifest's own bundle goes on
  // to the network.
  if (const BundlePtr local = LoadAssetBundle(assetbundleName, GamePackName, "")) {
    if (onSucceed) onSucceed(local);
    if (progressAction) progressAction(1);
    co_return;
  }

  // Capturing by reference works because the lambda is used inside this routine, whose parameters
  // live until it ends. A null task is passed on as a null request, which TryGetAssetBundle
  // answers with false.
  const auto takeShared = [&](const AssetBundleTaskDownloader::Task& task) {
    BundlePtr bundle;
    if (TryGetAssetBundle(assetbundleName, pathOrUrl, GamePackName, task ? task->request : nullptr, bundle) &&
        onSucceed) {
      onSucceed(bundle);
    }
  };
  // Tasks are keyed by path or address, not by bundle name.
  if (downloader.ContainsTask(pathOrUrl)) {
    const auto task = downloader.GetTask(pathOrUrl);
    // Another routine fetches it: this one takes the same answer, and reports only a success.
    const std::shared_ptr<WebRequest> shared = task ? task->request : nullptr;
    // The lambda holds its own share of the request, so the request outlives the task if the first
    // routine removes it meanwhile.
    if (shared) co_await Until([shared] { return shared->IsDone(); });
    co_return takeShared(task);
  }

  // The request may take 60 seconds and follow up to five redirects.
  HttpRequest asked{.url = pathOrUrl, .timeout = std::chrono::seconds(60), .redirectLimit = 5};
  const auto task = downloader.SetWebRequest(
      pathOrUrl, std::make_shared<WebRequest>(std::move(asked), WebRequest::Scope::WebAndFiles), startImmediate);
  // A deferred fetch ends here with its task registered and neither callback called. A later
  // preload of the same path finds the task and waits for its request.
  if (!startImmediate) co_return;
  const std::shared_ptr<WebRequest> request = task->request;
  // A request that is already under way must not be sent again, so this routine waits for it like
  // any other sharer.
  if (task->isStarted()) {
    co_await Until([request] { return request->IsDone(); });
    co_return takeShared(task);
  }
  task->SendWebRequest();
  co_await Until([request] { return request->IsDone(); });
  // One frame more, so that a second routine waiting on this request reads it before it is dropped.
  co_await NextFrame();

  if (request->Failed()) {
    // A missing file is final: it is reported at once, whatever the retry flag says.
    if (request->Status() == 404) {
      Error(request->Error() + "\nCheck Fetch PATH:" + pathOrUrl, onError, true);
      downloader.RemoveTask(pathOrUrl);
      co_return;
    }
    if (retry) {
      // The count covers tries that have failed. If MAX_RETRY_COUNT were 3, a start at 0 would go
      // to 1 and 2 with a new request each time, then to 3 and the error: three requests in all.
      ++retriedCount;
      Log::Warning("Tried: {} --> {}\n{}\nDownloading Count:{}", retriedCount, MAX_RETRY_COUNT, pathOrUrl,
                   downloader.Count());
      // The failed task has to go before the next try. Otherwise the nested call would find it
      // under the same path and take its failed answer instead of sending a new request.
      downloader.RemoveTask(pathOrUrl);
      if (retriedCount < MAX_RETRY_COUNT) {
        co_await PreloadAssetBundleCoroutine(assetbundleName, pathOrUrl, onSucceed, progressAction, onError, retry,
                                             retriedCount, nullptr, true, isExtraDataBundle);
        co_return;
      }
      Error(request->Error() + "\nError Fetch:" + pathOrUrl, onError, true);
      co_return;
    }
    downloader.RemoveTask(pathOrUrl);
    Error(request->Error() + "\nError Fetch:" + pathOrUrl, onError, true);
    co_return;
  }
  if (progressAction) progressAction(1);
  BundlePtr bundle;
  // Progress has already reached 1 here, so it tells that the download ended, not that the bundle
  // could be read. Downloaded data that gives no bundle is not retried.
  if (TryGetAssetBundle(assetbundleName, pathOrUrl, GamePackName, request, bundle)) {
    if (onSucceed) onSucceed(bundle);
  } else if (onError) {
    onError(std::runtime_error("request is not assetbundle"));
  }
  // The task is marked done whether or not the data gave a bundle, and after the data has been
  // read.
  downloader.SetTaskIsDone(pathOrUrl);
}

// Works through the names one after another and stops at the first error. An error leads to the
// reject callback, a full run to the finish callback, not both. An empty list finishes at once
// with an empty result.
template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadGivenAssetBundlesCoroutine(std::vector<std::string> assetbundles,
                                                                         ProgressCallback loadProgressAction,
                                                                         BundlesCallback onFinished,
                                                                         ErrorCallback reject, bool isPreload) {
  // The total is shared because each bundle gets a progress callback of its own, and these are
  // copied into function objects. Through the pointer they add to the same number.
  auto whole = std::make_shared<float>(0.0f);
  std::vector<BundlePtr> results;
  std::optional<std::runtime_error> error;
  const float count = static_cast<float>(std::max<std::size_t>(assetbundles.size(), 1));
  for (const std::string& name : assetbundles) {
    // Without a delegate each bundle counts as one to be cached.
    const bool isCached = AssetBundleDelegates::IsAssetBundleShouldBeCached
                              ? AssetBundleDelegates::IsAssetBundleShouldBeCached(name)
                              : true;
    // A bundle adds its share of the whole: with four names, a report of 1 adds 0.25, so the
    // second one brings the total to 0.5. This fits because the routine called below reports
    // nothing but a single 1 per bundle.
    const auto onProgress = [whole, count, loadProgressAction](float fraction) {
      *whole += fraction / count;
      if (loadProgressAction) loadProgressAction(*whole);
    };
    // The results are held by reference, which works since this routine is suspended, not
    // finished, while the bundle is fetched. The lambda doesn't capture the manager, so
    // DisposeAssetBundle has to remain static.
    const auto onSucceed = [&results, isPreload, isCached](BundlePtr bundle) {
      if (!bundle) return;
      // A preload just brings a cacheable bundle in and unloads it again, with false for its
      // assets. Such a bundle is missing from the results, so their number can be lower than the
      // number of names.
      if (isPreload && isCached) {
        DisposeAssetBundle(bundle, false);
      } else {
        results.push_back(std::move(bundle));
      }
    };
    co_await PreloadAssetBundleCoroutine(
        name, ResRoot() + name, onSucceed, onProgress, [&error](const std::runtime_error& failure) { error = failure; },
        true, 0, nullptr, true, false);
    // The bundles loaded before the error stay loaded, but the caller isn't given them.
    if (error) {
      if (reject) reject(*error);
      co_return;
    }
  }
  if (onFinished) onFinished(results);
}

// Starts the routine and returns at once. No reject callback is passed, so on an error the finish
// callback simply doesn't run; a failed download still leaves its log line.
template <class T>
void AssetBundleBaseGameManager<T>::PreloadGivenAssetBundlesAsync(std::vector<std::string> assetBundles,
                                                                  ProgressCallback loadingProgress,
                                                                  BundlesCallback onFinished, bool isPreload) {
  this->StartRoutine(PreloadGivenAssetBundlesCoroutine(std::move(assetBundles), std::move(loadingProgress),
                                                       std::move(onFinished), nullptr, isPreload));
}

// The dependencies must be there in full before the bundle itself is asked for. The retry count
// applies to the bundle alone and is the number of tries already spent, so a higher value leaves
// fewer; the dependencies start at 0.
template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAssetBundleWithDependenciesCoroutine(std::string assetbundle,
                                                                                   BundleCallback onFinished,
                                                                                   ErrorCallback reject,
                                                                                   int retryCount) {
  const std::vector<std::string> dependencies =
      MainManifest ? MainManifest->GetAllDependencies(assetbundle) : std::vector<std::string>{};
  if (!dependencies.empty()) {
    std::optional<std::vector<BundlePtr>> loaded;
    std::optional<std::runtime_error> error;
    // The last argument keeps the dependencies loaded and in the results, which the count below
    // needs.
    co_await PreloadGivenAssetBundlesCoroutine(
        dependencies, nullptr, [&loaded](std::vector<BundlePtr> bundles) { loaded = std::move(bundles); },
        [&error](const std::runtime_error& failure) { error = failure; }, false);
    // An error leaves the list unset. A name that ended with neither bundle nor error leaves it
    // short: two bundles for three dependencies give a message with "Downloaded: 2" and "All: 3".
    if (!loaded || loaded->size() < dependencies.size()) {
      if (reject) {
        reject(error ? *error
                     : std::runtime_error(fmt::format("Download failed:\nDownloaded: {}\nAll: {}",
                                                      loaded ? loaded->size() : 0, dependencies.size())));
      }
      co_return;
    }
  }
  co_await PreloadAssetBundleCoroutine(assetbundle, ResRoot() + assetbundle, std::move(onFinished), nullptr,
                                       std::move(reject), true, retryCount, nullptr, true, false);
}

template <class T>
void AssetBundleBaseGameManager<T>::PreloadAssetBundleWithDependenciesCo(std::string assetbundle,
                                                                         BundleCallback onFinished,
                                                                         ErrorCallback reject, int retryCount) {
  this->StartRoutine(PreloadAssetBundleWithDependenciesCoroutine(std::move(assetbundle), std::move(onFinished),
                                                                 std::move(reject), retryCount));
}

// Fetches the manifest's bundles one at a time and reports each as position, count and progress.
// Errors have no callback here, so a bundle that fails doesn't stop the rest.
template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                                              std::function<void(int, int, float)> OnUpdate,
                                                              std::vector<std::string> extendedEmbedAssetBundleNames) {
  std::vector<std::string> names;
  if (MainManifest) {
    for (const std::string& name : MainManifest->GetAllAssetBundles()) {
      // The extra names override the predicate, but only pick from the manifest: a name that isn't
      // listed there is not added.
      const bool isExtended = std::find(extendedEmbedAssetBundleNames.begin(), extendedEmbedAssetBundleNames.end(),
                                        name) != extendedEmbedAssetBundleNames.end();
      if (!predicate || predicate(name) || isExtended) names.push_back(name);
    }
  }
  const int count = static_cast<int>(names.size());
  const std::string pack = Common::ToLower(GamePackName);
  for (int i = 0; i < count; ++i) {
    const std::string& name = names[i];
    // Bundles of another pack and those already loaded are not fetched, yet they are counted and
    // reported as complete. If the second of three is loaded already, the update is 2, 3, 1.
    if (Contains(Common::ToLower(name), pack) && !GetCachedAssetBundle(name, "")) {
      const auto onProgress = [OnUpdate, i, count](float progress) {
        if (OnUpdate) OnUpdate(i + 1, count, progress);
      };
      co_await PreloadAssetBundleCoroutine(name, ResRoot() + name, nullptr, onProgress, nullptr, true, 0, nullptr, true,
                                           false);
    } else if (OnUpdate) {
      OnUpdate(i + 1, count, 1);
    }
  }
  // The closing frame makes the routine take at least one frame even when there was nothing to
  // fetch.
  co_await NextFrame();
}

// Unlike PreloadAllAssetBundles, this starts a routine per bundle without waiting for the one
// before, and gives the caller no report of progress, success or failure.
template <class T>
void AssetBundleBaseGameManager<T>::PreloadAllAssetBundlesAsync() {
  if (!MainManifest) return;
  const std::string pack = Common::ToLower(GamePackName);
  for (const std::string& name : MainManifest->GetAllAssetBundles()) {
    if (!Contains(Common::ToLower(name), pack) || GetCachedAssetBundle(name, "")) continue;
    this->StartRoutine(
        PreloadAssetBundleCoroutine(name, ResRoot() + name, nullptr, nullptr, nullptr, true, 0, nullptr, true, false));
  }
}

// Does nothing but wait a frame when bundles are switched off in the settings or the scene belongs
// to none.
template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadSceneAssetBundles(std::string sceneName,
                                                                ProgressCallback loadProgressAction) {
  if (Settings().isLoadFromAssetBundle) {
    const auto bundle = FindAssetBundleNameByScene(sceneName);
    if (bundle && !bundle->empty()) {
      std::vector<std::string> names =
          MainManifest ? MainManifest->GetAllDependencies(*bundle) : std::vector<std::string>{};
      // The scene's own bundle goes last, because the list is worked through in order and its
      // dependencies have to come first.
      names.push_back(*bundle);
      // Passing false keeps the bundles loaded for the scene. An error ends the list early and
      // isn't reported to the caller.
      co_await PreloadGivenAssetBundlesCoroutine(names, std::move(loadProgressAction), nullptr, nullptr, false);
    }
  }
  co_await NextFrame();
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadSameLoadOrderAssetBundles(int32_t loadOrder, bool isGeneral,
                                                                        ProgressCallback loadProgressAction) {
  std::vector<std::string> names;
  if (ResourcesManifest) {
    const std::string pack = Common::ToLower(GamePackName);
    for (const std::string& name : ResourcesManifest->GetSameLoadOrderAssetBundles(loadOrder, isGeneral)) {
      // Bundles of another pack are left out beforehand, since one of them could end the whole
      // list with an error.
      if (Contains(name, pack)) names.push_back(name);
    }
  }
  if (!names.empty()) {
    co_await PreloadGivenAssetBundlesCoroutine(names, std::move(loadProgressAction), nullptr, nullptr, false);
  }
  co_await NextFrame();
}

// The promise is settled by the callbacks of the preload: the finished bundle resolves it and an
// error from the bundle or its dependencies rejects it.
template <class T>
Promise<BundlePtr> AssetBundleBaseGameManager<T>::LoadAssetBundleFromWebPromise(std::string assetbundleName,
                                                                                int retryCount) {
  return Promise<BundlePtr>([&](auto resolve, auto reject) {
    PreloadAssetBundleWithDependenciesCo(assetbundleName, resolve, reject, retryCount);
  });
}

// Registers the downloads in list order without waiting for their data. Neither errors nor
// successes are reported to the caller, and retrying is off.
template <class T>
Routine AssetBundleBaseGameManager<T>::BackgroundDownloadAssetBundles(std::vector<std::string> assetbundles) {
  for (const std::string& name : assetbundles) {
    const std::string path = ResRoot() + name;
    // With immediate start off, a bundle that isn't there yet has its request registered but not
    // sent by this routine, which is why the wait below is short for it. Sending is left to the
    // downloader.
    Routine fetch = PreloadAssetBundleCoroutine(name, path, nullptr, nullptr, nullptr, false, 0, nullptr, false, false);
    co_await fetch;
    Downloader().QueueTask(path, fetch, false);
  }
}

// Doesn't create a downloader just to empty it. The one it clears is also used by the immediate
// preloads, so the call isn't limited to tasks queued in the background.
template <class T>
void AssetBundleBaseGameManager<T>::RemoveAllBackgroundTask() {
  if (_downloader) _downloader->ClearAll();
}

// Each part instantiates only the members that it defines; the class itself is instantiated once, beside its
// look-ups.
#define INSTANTIATE_THIS_PART(Manager)                                                                                 \
  template void AssetBundleBaseGameManager<Manager>::Error(const std::string& msg, const ErrorCallback& onError,       \
                                                           bool logError);                                             \
  template AssetBundleTaskDownloader& AssetBundleBaseGameManager<Manager>::Downloader();                               \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadAssetBundleCoroutine(                                   \
      std::string assetbundleName, std::string pathOrUrl, BundleCallback onSucceed, ProgressCallback progressAction,   \
      ErrorCallback onError, bool retry, int retriedCount, BundleInfoGetter, bool startImmediate,                      \
      bool isExtraDataBundle);                                                                                         \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadGivenAssetBundlesCoroutine(                             \
      std::vector<std::string> assetbundles, ProgressCallback loadProgressAction, BundlesCallback onFinished,          \
      ErrorCallback reject, bool isPreload);                                                                           \
  template void AssetBundleBaseGameManager<Manager>::PreloadGivenAssetBundlesAsync(                                    \
      std::vector<std::string> assetBundles, ProgressCallback loadingProgress, BundlesCallback onFinished,             \
      bool isPreload);                                                                                                 \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadAssetBundleWithDependenciesCoroutine(                   \
      std::string assetbundle, BundleCallback onFinished, ErrorCallback reject, int retryCount);                       \
  template void AssetBundleBaseGameManager<Manager>::PreloadAssetBundleWithDependenciesCo(                             \
      std::string assetbundle, BundleCallback onFinished, ErrorCallback reject, int retryCount);                       \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadAllAssetBundles(                                        \
      std::function<bool(const std::string&)> predicate, std::function<void(int, int, float)> OnUpdate,                \
      std::vector<std::string> extendedEmbedAssetBundleNames);                                                         \
  template void AssetBundleBaseGameManager<Manager>::PreloadAllAssetBundlesAsync();                                    \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadSceneAssetBundles(std::string sceneName,                \
                                                                                 ProgressCallback loadProgressAction); \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadSameLoadOrderAssetBundles(                              \
      int32_t loadOrder, bool isGeneral, ProgressCallback loadProgressAction);                                         \
  template Promise<BundlePtr> AssetBundleBaseGameManager<Manager>::LoadAssetBundleFromWebPromise(                      \
      std::string assetbundleName, int retryCount);                                                                    \
  template Routine AssetBundleBaseGameManager<Manager>::BackgroundDownloadAssetBundles(                                \
      std::vector<std::string> assetbundles);                                                                          \
  template void AssetBundleBaseGameManager<Manager>::RemoveAllBackgroundTask();

// Both managers need these instantiations, since the bodies above can't be seen from other
// sources. A member left out of the macro compiles here but fails to link where it is used.
INSTANTIATE_THIS_PART(AssetBundleManager)
INSTANTIATE_THIS_PART(AssetBundleSubGameManager)
#undef INSTANTIATE_THIS_PART

}  // namespace packs
