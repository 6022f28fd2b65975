#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baselib/settings/command_pos_enum.h"
#include "baselib/singletons/boot_mono_singleton.h"
#include "commonui/common.h"
#include "commonui/promote/display_interstitial_model.h"
#include "commonui/promote/display_model.h"
#include "commonui/promote/more_game_data_model.h"
#include "commonui/promote/wire/interstitial_data_model.h"
#include "commonui/promote/wire/more_game_entry_data.h"
#include "engine/render/texture.h"

namespace engine {
class SoundSource;
}

namespace commonui {

/// The cross-promotion client: once it exists it works in the background for the rest of the run. Every ten seconds
/// or more it asks the promotion server for the more-games icons (until the question is settled) and tops up a queue
/// of two interstitial offers, caches their pictures and videos in the data folder, and sends a few of the queued
/// event reports to the tracking server. While a service's origin setting is empty, nothing goes to it.
///
/// Views take ready-made display records from it: `PromoteManager::Instance()->GetRandomIcon(true)`.
class PromoteManager final : public baselib::BootMonoSingleton<PromoteManager> {
 public:
  /// The preference that lists the cached pictures: a line "URL|path" each.
  static constexpr const char* CACHE_KEY = "more_game_texs";
  /// The preference that holds the queued reports, each followed by REPORT_SEPARATOR.
  static constexpr const char* MORE_GAME_REPORT_EVENT = "MORE_GAME_REPORT_EVENT";
  static constexpr std::string_view REPORT_SEPARATOR = "+++";
  static constexpr const char* SESSION_KEY = "session_id";
  /// Under the data folder.
  static constexpr std::string_view PICTURE_FOLDER = "more_game";
  static constexpr std::string_view VIDEO_FOLDER = "more_game/video/";
  static constexpr const char* DEFAULT_ICON = "ovmoregame_button_default";
  static constexpr std::string_view DEFAULT_ICONS_FOLDER = "moregame/defaulticons/";
  /// The most reports kept, and the most sent in one pass.
  static constexpr int SaveMaxNum = 2000;
  static constexpr int SendNumPer = 5;
  /// The offers kept waiting.
  static constexpr int MAX_WAITING_OFFERS = 2;
  /// A video offer is dropped after its fifth failed attempt.
  static constexpr int MAX_VIDEO_TRIES = 3;
  /// A cached video file this small or smaller counts as absent.
  static constexpr int SMALLEST_VIDEO = 9;

  /// The more-games page; nothing fills it.
  static inline std::shared_ptr<MoreGameDataModel> mMoreGameData;
  /// The client's own log, off at start. A tester switches it with these taps on the screen's corners.
  static inline bool isPromoteLogEnabled = false;
  static constexpr const char* PROMOTE_LOG_SWITCHER = "PromoteLogSwitcher";
  static inline const std::vector<baselib::CommandPosEnum> PROMOTE_LOG_SWITCHER_TAPS{
      baselib::CommandPosEnum::LeftBottom, baselib::CommandPosEnum::RightTop, baselib::CommandPosEnum::RightBottom,
      baselib::CommandPosEnum::LeftTop, baselib::CommandPosEnum::LeftBottom};

  /// When the icon-list question is settled: true when a list came, false when the server switched more games off.
  Event<bool> OnMoreGameEntryDataFinished;

  /// The icon list has come, with at least one icon.
  bool isMoreGameEnabled() const { return IsEntryDataReady(); }
  bool IsEntryDataReady() const;
  static bool isChinese();
  /// "cn" or "en".
  static std::string language();

  /// Whether an offer can be shown now. Each check of an uncached video offer starts its download again and counts it
  /// as a try.
  bool isInterstitialReady();
  bool isIntertitialVideo();
  /// The offer held for display, taken from the queue when none is held yet; null when there is none.
  InterstitialOffer currentInterstitial();
  /// Releases the held offer, whatever is given: a view calls it once it has shown the offer.
  void SetCurrentInterstitial(InterstitialOffer ignored = nullptr);
  std::optional<DisplayInterstitialModel> GetInterstitialDisplayModel();

  /// For the embedded more-games button: a random icon of the list, a promoted game of the configuration or the
  /// default icon. With `isSelfFetchEnable` the list's icon is given while its picture still downloads (icon null).
  DisplayModel GetRandomIcon(bool isSelfFetchEnable);
  std::optional<DisplayModel> GetEntryTexAction();
  std::optional<DisplayModel> GetRandomDefault();
  std::optional<DisplayModel> GetTexAction();
  std::vector<DisplayModel> GetBanners();
  std::vector<DisplayModel> GetTables();
  std::optional<DisplayModel> GetInterstitialInfo();

  /// A cached picture, or null while it downloads: the first ask of an address starts its download, which is made
  /// only once a run. Each call gives a texture of its own. While fetching, the cache is not looked at.
  std::shared_ptr<Texture> GetTexture(const std::string& url, bool isForFetching = false);
  /// Saves a downloaded picture to the cache. Without `dispose` the caller keeps the texture to show it.
  void OnTextureFetched(std::shared_ptr<Texture> texture, const std::string& url, bool dispose = true);
  /// Fetches the picture again only when its cached file has gone stale.
  Routine RequestImage(std::string url, std::function<void(std::shared_ptr<Texture>, const std::string&)> callback);

  /// Counted from the data folder: "more_game/video/<hash><extension>".
  static std::string GetVideoShortLocalPath(const std::string& url);
  /// A file there of SMALLEST_VIDEO bytes or less is deleted.
  static std::string GetVideoFullLocalPath(const std::string& url);

  /// Queues one report for the tracking server; the work loop sends it later.
  void ReportAd(const std::string& promoteAppId, const std::string& actionType, const std::string& pictureId,
                const std::string& adSource, const std::string& adShowType, const std::string& adLocation,
                const std::string& entranceSource, const std::string& videoName, const std::string& videoId,
                const std::string& pictureName);
  static void SaveReportLog();
  static void InitReportLog();
  /// The reports waiting to be sent, oldest first.
  static const std::deque<std::string>& ReportQueue() { return s_reportLog; }

  static std::string channel();
  static std::string appId();
  static std::string appKey() { return appId(); }
  static std::string udid();
  static std::string version();
  static std::string deviceModel() { return "IOS"; }
  /// Milliseconds from 1970 to the launch, both on the local clock.
  static std::string launchTime();
  /// One more in every run that asks for it, from 1.
  int sessionId();
  std::string sessionFlag() { return std::to_string(sessionId()); }

  std::shared_ptr<Texture> defaultIcon();
  SoundSource& mAudioSource();
  /// Empty by design: the client's own click is silent; the game's icon plays its own.
  void PlayClickSound() {}

  /// These write only while isPromoteLogEnabled, after "PROMOTE: ".
  static void Log(const std::string& msg, const Object* context = nullptr);
  static void LogWarning(const std::string& msg, const Object* context = nullptr);
  static void LogError(const std::string& msg, const Object* context = nullptr);
  static void LogError(const std::exception& exception, const Object* context = nullptr);

  void Init() override;

 private:
  void Started() override;
  void Destroyed() override;
  void ApplicationPaused(bool isPaused) override;

  void DoInit();
  Routine DoWork();
  Routine FetchEntryData();
  Routine FetchInterstitial();
  Routine SendReports();
  Routine PreloadImages();
  void InitDict();
  void SaveDict() const;
  /// Encodes the picture away from the main thread, then writes it to the cache.
  Routine SavePicture(std::string url, Bitmap pixels);
  void CacheVideo(const InterstitialOffer& offer);
  Routine DownloadVideo(std::string url);
  /// Each offer may bring a video of a new address: the folder keeps only those of the offers waiting or shown, which
  /// are the only ones that can still be played.
  void RemoveVideosOfNoOffer() const;
  DisplayModel ModelOf(const MoreGameBaseItem& item);

  std::map<std::string, std::string> mCachedTextures;
  std::vector<std::string> mDownloading;
  std::optional<std::vector<MoreGameEntryData>> mMoreGameEntryDataList;
  bool isMoreGameEntryDataFetchFinished = false;
  std::deque<InterstitialOffer> mInterstitialData;
  InterstitialOffer _currentInterstitial;
  bool isInited = false;
  std::shared_ptr<Texture> mDefaultIcon;
  int _sessionId = -1;

  static inline std::deque<std::string> s_reportLog;
  static inline bool mNeedToSave = false;
};

}  // namespace commonui
