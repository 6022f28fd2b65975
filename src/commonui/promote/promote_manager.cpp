#include "commonui/promote/promote_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <future>
#include <set>

#include "appshell/debug/runtime_debug.h"
#include "baselib/download/download_limits.h"
#include "baselib/text/strings.h"
#include "commonui/promote/c.h"
#include "commonui/promote/common_requests.h"
#include "commonui/promote/g.h"
#include "commonui/promote/wire/interstitial_request_model.h"
#include "commonui/promote/wire/more_game_entry_data_request_model.h"
#include "commonui/promote/wire/more_game_entry_data_response_model.h"
#include "commonui/text/i18n.h"
#include "engine/base/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/format_error.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"

namespace commonui {
namespace {

/// Of the icons that the server sends without a radius of their own.
constexpr int DEFAULT_ROUND_ANGLE = 30;
constexpr std::string_view DEFAULT_MARK = "ad";
/// A downloaded video must be larger than this to be kept.
constexpr std::size_t SMALLEST_DOWNLOADED_VIDEO = 10;

std::string DataFolder() { return Folders::Persistent().string(); }

std::string LastSegment(const std::string& url) {
  const std::size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

/// A server-given name may only name a file inside the cache folder.
bool IsCacheableName(const std::string& name) { return name != "." && StaysInsideFolder(name); }

/// The same in every run: FNV-1a over the address's bytes.
std::int32_t StableHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : text) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

/// From the last dot of the last segment on; empty when it has none or ends with it.
std::string Extension(const std::string& url) {
  const std::string segment = LastSegment(url);
  const std::size_t dot = segment.rfind('.');
  if (dot == std::string::npos || dot + 1 == segment.size()) return {};
  return segment.substr(dot);
}

std::string RequestLanguage() { return I18N::isChinese() ? "CN" : "EN"; }

Random& Chooser() {
  static Random random = Random::ForRun("promotion");
  return random;
}

std::int64_t ActOf(const Json& answer) {
  const Json& act = answer["act"];
  if (!act.IsText()) return act.AsInteger();
  std::int64_t value = 0;
  const std::string& text = act.AsText();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) throw FormatError("act: not a number: " + text);
  return value;
}

std::shared_ptr<Texture> NamedTexture(Bitmap pixels) {
  auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->name = std::to_string(texture->Serial());
  return texture;
}

}  // namespace

// Start and end.

void PromoteManager::Init() {
  BootMonoSingleton::Init();
  if (Instance().Get() != this) return;
  DoInit();
}

void PromoteManager::DoInit() {
  if (isInited) return;
  StartRoutine(DoWork());
  isInited = true;
  appshell::RuntimeDebug::CreateRuntimeCommand(PROMOTE_LOG_SWITCHER, PROMOTE_LOG_SWITCHER_TAPS,
                                               [](bool isOn) { isPromoteLogEnabled = isOn; });
}

void PromoteManager::Started() { InitReportLog(); }

void PromoteManager::ApplicationPaused(bool isPaused) {
  if (isPaused) SaveReportLog();
}

void PromoteManager::Destroyed() {
  SaveDict();
  SaveReportLog();
  s_reportLog.clear();
  isInited = false;
  BootMonoSingleton::Destroyed();
}

// The work loop.

Routine PromoteManager::DoWork() {
  InitDict();
  while (true) {
    if (!isMoreGameEntryDataFetchFinished) co_await FetchEntryData();
    if (mInterstitialData.size() < MAX_WAITING_OFFERS) co_await FetchInterstitial();
    co_await G::TenSeconds;
    co_await SendReports();
  }
}

Routine PromoteManager::FetchEntryData() {
  const std::string url = C::MORE_GAME_ICON_URL();
  if (url.empty()) co_return;
  const MoreGameEntryDataRequestModel body{.channel = channel(), .appId = appId(), .language = RequestLanguage()};
  co_await CommonRequests::RequestInfo<MoreGameEntryDataResponseModel>(
      url, ToJson(body), "", "", [this](const WebRequest&, const MoreGameEntryDataResponseModel& answer) {
        if (answer.act == MoreGameEntryDataResponseModel::ACT_LIST) {
          isMoreGameEntryDataFetchFinished = true;
          mMoreGameEntryDataList = answer.data.appInfo;
          StartRoutine(PreloadImages());
          OnMoreGameEntryDataFinished.Raise(true);
        } else if (answer.act == MoreGameEntryDataResponseModel::ACT_DISABLED) {
          isMoreGameEntryDataFetchFinished = true;
          Log("Server disable moregame");
          OnMoreGameEntryDataFinished.Raise(false);
        }
      });
}

Routine PromoteManager::FetchInterstitial() {
  const std::string url = C::INTERSTITIAL_URL();
  if (url.empty()) co_return;
  const InterstitialRequestModel model{.appId = appId(),
                                       .channel = channel(),
                                       .landOrPort = Screen::Width() > Screen::Height() ? "LAND" : "PORT",
                                       .language = RequestLanguage(),
                                       .udid = udid(),
                                       .launchTime = launchTime()};
  const std::string body = ToJson(model);
  co_await CommonRequests::RequestInfo<Json>(
      url, body, "", "", [this, url, body](const WebRequest&, const Json& answer) {
        if (ActOf(answer) != 0) {
          auto offer = std::make_shared<InterstitialDataModel>(InterstitialDataModel::Read(answer["data"]));
          if (offer->IsVideo()) CacheVideo(offer);
          mInterstitialData.push_back(std::move(offer));
        } else {
          const Json* message = answer.Find("msg");
          const std::string reason = message && message->IsText() ? message->AsText() : std::string();
          LogError(fmt::format("{}\n{}\n-> Get Interstitial Failed {}", url, body, reason));
        }
      });
}

Routine PromoteManager::PreloadImages() {
  const std::vector<MoreGameEntryData> icons = mMoreGameEntryDataList.value_or(std::vector<MoreGameEntryData>{});
  for (const MoreGameEntryData& icon : icons) {
    GetTexture(icon.highIconUrl, true);
    GetTexture(icon.lowIconUrl, true);
    co_await G::FiveSeconds;
  }
}

// Pictures.

void PromoteManager::InitDict() {
  mCachedTextures.clear();
  for (const std::string& line : baselib::Split(Preferences::GetString(CACHE_KEY), '\n')) {
    const std::vector<std::string> pieces = baselib::Split(line, '|');
    if (pieces.size() == 2 && IsFile(pieces[1])) mCachedTextures[pieces[0]] = pieces[1];
  }
  SaveDict();
}

void PromoteManager::SaveDict() const {
  std::string text;
  for (const auto& [url, path] : mCachedTextures) text += url + "|" + path + "\n";
  Preferences::SetString(CACHE_KEY, std::move(text));
}

std::shared_ptr<Texture> PromoteManager::GetTexture(const std::string& url, bool isForFetching) {
  if (url.empty()) return nullptr;
  if (!isForFetching) {
    const auto cached = mCachedTextures.find(url);
    if (cached != mCachedTextures.end() && G::IsCacheValid(cached->second)) {
      try {
        if (std::optional<Bitmap> pixels = Bitmap::Decode(ReadFile(cached->second), Bitmap::LARGEST_KEPT_SIDE)) {
          return NamedTexture(std::move(*pixels));
        }
        LogError("Not a picture, or larger than any that the cache keeps: " + cached->second);
      } catch (const std::exception& failure) {
        LogError(failure);
      }
      return nullptr;
    }
  }
  if (std::ranges::find(mDownloading, url) != mDownloading.end()) return nullptr;
  mDownloading.push_back(url);
  StartRoutine(CommonRequests::RequestImage(url, [this](std::shared_ptr<Texture> texture, const std::string& from) {
    OnTextureFetched(std::move(texture), from);
  }));
  return nullptr;
}

void PromoteManager::OnTextureFetched(std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
  const std::string name = LastSegment(url);
  // One that cannot be cached counts as failed, and so is not fetched again in this run.
  if (!texture || !IsCacheableName(name)) {
    LogWarning("Not cached, for its name: " + url);
    return;
  }
  StartRoutine(SavePicture(url, texture->ReadPixels()));
  // What the caller still holds lives on; the client keeps no texture in memory.
  if (dispose) texture.reset();
}

Routine PromoteManager::SavePicture(std::string url, Bitmap pixels) {
  // Encoding a large picture takes longer than a frame.
  std::future<std::string> encoding =
      std::async(std::launch::async, [pixels = std::move(pixels)] { return pixels.EncodePng(); });
  co_await Until([&encoding] { return encoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  const std::filesystem::path folder = Folders::Persistent() / PICTURE_FOLDER;
  const std::string path = (folder / LastSegment(url)).string();
  try {
    std::filesystem::create_directories(folder);
    SafeFile::WriteOrThrow(path, encoding.get());
  } catch (const std::exception& failure) {
    LogError(failure);
    co_return;
  }
  std::erase(mDownloading, url);
  mCachedTextures[url] = path;
}

Routine PromoteManager::RequestImage(std::string url,
                                     std::function<void(std::shared_ptr<Texture>, const std::string&)> callback) {
  const auto cached = mCachedTextures.find(url);
  if (!url.empty() && cached != mCachedTextures.end() && !G::IsCacheValid(cached->second)) {
    co_await CommonRequests::RequestImage(url, std::move(callback));
  }
  co_await NextFrame();
}

std::shared_ptr<Texture> PromoteManager::defaultIcon() {
  if (!mDefaultIcon) {
    if (std::optional<Bitmap> pixels = Bitmap::OfPicture(DEFAULT_ICON)) mDefaultIcon = NamedTexture(std::move(*pixels));
  }
  return mDefaultIcon;
}

// Display records.

bool PromoteManager::IsEntryDataReady() const {
  return isMoreGameEntryDataFetchFinished && mMoreGameEntryDataList && !mMoreGameEntryDataList->empty();
}

bool PromoteManager::isChinese() { return I18N::isChinese(); }
std::string PromoteManager::language() { return isChinese() ? "cn" : "en"; }

DisplayModel PromoteManager::GetRandomIcon(bool isSelfFetchEnable) {
  if (IsEntryDataReady()) {
    std::optional<DisplayModel> entry = GetEntryTexAction();
    if (entry && (entry->icon || isSelfFetchEnable)) return std::move(*entry);
  }
  if (std::optional<DisplayModel> promoted = GetRandomDefault()) return std::move(*promoted);
  return DisplayModel{.icon = defaultIcon()};
}

std::optional<DisplayModel> PromoteManager::GetEntryTexAction() {
  if (!mMoreGameEntryDataList) return std::nullopt;
  MoreGameEntryData entry{.roundAngle = DEFAULT_ROUND_ANGLE};
  if (!mMoreGameEntryDataList->empty()) entry = Chooser().Pick(*mMoreGameEntryDataList);
  Log("MoreGame Internal Get Random:" + entry.appLaunchUrl);
  return DisplayModel{.icon = GetTexture(entry.lowIconUrl),
                      .iconUrl = entry.lowIconUrl,
                      .textureId = LastSegment(entry.lowIconUrl),
                      .link = entry.appLaunchUrl,
                      .markType = entry.markType,
                      .roundAngle = entry.roundAngle};
}

std::optional<DisplayModel> PromoteManager::GetRandomDefault() {
  const std::optional<baselib::keyValuePair> game = I18N::GetRandomPromoteGame();
  if (!game) return std::nullopt;
  const std::string name = game->key.substr(0, game->key.find('_'));
  std::optional<Bitmap> pixels = Bitmap::OfPicture(std::string(DEFAULT_ICONS_FOLDER) + name);
  if (!pixels) return std::nullopt;
  return DisplayModel{.icon = NamedTexture(std::move(*pixels)),
                      .link = game->value,
                      .markType = std::string(DEFAULT_MARK),
                      .roundAngle = DEFAULT_ROUND_ANGLE};
}

DisplayModel PromoteManager::ModelOf(const MoreGameBaseItem& item) {
  return DisplayModel{.desc = item.desc,
                      .icon = GetTexture(item.icon),
                      .banner = GetTexture(item.banPic),
                      .textureId = LastSegment(item.banPic),
                      .launchUrl = item.launchUrl,
                      .link = item.link,
                      .appName = item.appName,
                      .packageName = item.appId};
}

std::vector<DisplayModel> PromoteManager::GetBanners() {
  std::vector<DisplayModel> banners;
  if (!mMoreGameData) return banners;
  constexpr std::size_t MOST_BANNERS = 5;
  for (const BannerItem& item : mMoreGameData->appBannerData) {
    if (banners.size() == MOST_BANNERS) break;
    banners.push_back(ModelOf(item));
  }
  return banners;
}

std::vector<DisplayModel> PromoteManager::GetTables() {
  std::vector<DisplayModel> tables;
  if (!mMoreGameData) return tables;
  for (const TableItem& item : mMoreGameData->appTableData) {
    DisplayModel model = ModelOf(item);
    model.buttonText = isChinese() ? "安装" : "Install";
    tables.push_back(std::move(model));
  }
  return tables;
}

std::optional<DisplayModel> PromoteManager::GetTexAction() {
  if (!mMoreGameData) return std::nullopt;
  std::string url, link;
  if (!mCachedTextures.empty()) {
    auto cached = mCachedTextures.begin();
    std::advance(cached, Chooser().Range(0, static_cast<int>(mCachedTextures.size())));
    url = cached->first;
    const auto& items = mMoreGameData->appTableData;
    const auto match = std::ranges::find(items, url, &TableItem::icon);
    if (match != items.end()) link = match->link;
    Log("MoreGame Internal Get Cached:" + link);
  } else if (!mMoreGameData->appTableData.empty()) {
    const TableItem& item = Chooser().Pick(mMoreGameData->appTableData);
    url = item.icon;
    link = item.link;
    Log("MoreGame Internal Get Random:" + link);
  }
  return DisplayModel{.icon = GetTexture(url), .textureId = LastSegment(url), .link = link};
}

std::optional<DisplayModel> PromoteManager::GetInterstitialInfo() {
  // The queue always exists here.
  return DisplayModel{};
}

// Interstitial offers.

InterstitialOffer PromoteManager::currentInterstitial() {
  if (_currentInterstitial) return _currentInterstitial;
  if (mInterstitialData.empty()) return nullptr;
  InterstitialOffer offer = std::move(mInterstitialData.front());
  mInterstitialData.pop_front();
  if (offer->willDrop) {
    Log("INTERSTITIAL: video cache failed, tried 3 times");
    offer = nullptr;
    if (!mInterstitialData.empty()) {
      offer = std::move(mInterstitialData.front());
      mInterstitialData.pop_front();
    }
  }
  _currentInterstitial = offer;
  return offer;
}

void PromoteManager::SetCurrentInterstitial(InterstitialOffer) { _currentInterstitial = nullptr; }

bool PromoteManager::isIntertitialVideo() {
  const InterstitialOffer offer = currentInterstitial();
  return offer && offer->IsVideo();
}

bool PromoteManager::isInterstitialReady() {
  while (true) {
    if (mInterstitialData.empty() && !_currentInterstitial) {
      Log("INTERSTITIAL: count==0  <----" + C::INTERSTITIAL_URL());
      return false;
    }
    InterstitialOffer offer = currentInterstitial();
    if (!offer) return false;
    if (offer->IsPicture()) return true;
    if (offer->materialsVid && IsFile(GetVideoFullLocalPath(offer->materialsVid->vid))) return true;

    Log("INTERSTITIAL: recycle not cached data");
    CacheVideo(offer);
    offer->isRecycled = true;
    mInterstitialData.push_back(offer);
    _currentInterstitial = nullptr;

    offer = currentInterstitial();
    if (!offer) return false;
    if (!offer->isRecycled) continue;
    for (const InterstitialOffer& waiting : mInterstitialData) waiting->isRecycled = false;
    Log("INTERSTITIAL: video not cached");
    return false;
  }
}

std::optional<DisplayInterstitialModel> PromoteManager::GetInterstitialDisplayModel() {
  if (!isInterstitialReady()) return std::nullopt;
  const InterstitialOffer offer = currentInterstitial();
  DisplayInterstitialModel model{.videoSkipDelay = offer->videoJumpDelay,
                                 .gameIconUrl = offer->icon,
                                 .gameName = offer->appName,
                                 .isShowSkip = offer->isVideoSkip,
                                 .appLink = offer->appLink,
                                 .packageName = offer->appId};
  if (offer->materialsVid) {
    model.videoUrl = model.videoId = offer->materialsVid->vid;
    model.videoName = offer->materialsVid->name;
    model.gameDesc = offer->materialsVid->desc;
    model.bgUrl = offer->materialsVid->pic;
  }
  if (offer->materialsPic) model.pictureId = model.pictureName = offer->materialsPic->pic;
  return model;
}

void PromoteManager::CacheVideo(const InterstitialOffer& offer) {
  if (!offer->IsVideo() || !offer->materialsVid) return;
  if (offer->triedCount > MAX_VIDEO_TRIES) offer->willDrop = true;
  ++offer->triedCount;
  const std::string& url = offer->materialsVid->vid;
  if (!IsFile(GetVideoFullLocalPath(url))) StartRoutine(DownloadVideo(url));
}

Routine PromoteManager::DownloadVideo(std::string url) {
  // The address comes from the server: only http and https, redirects included. The video is held in memory.
  const auto request =
      std::make_unique<WebRequest>(HttpRequest{.url = url, .maxBodySize = baselib::DownloadLimits::VideoSizeLimit()});
  request->Send();
  co_await *request;
  if (request->Failed()) {
    LogError(fmt::format("failed to fetch video: {}\n{}", url, request->Error()));
    co_return;
  }
  if (request->Body().size() <= SMALLEST_DOWNLOADED_VIDEO) co_return;
  const std::string path = GetVideoFullLocalPath(url);
  if (!baselib::DownloadLimits::HasRoomFor(std::filesystem::path(path).parent_path(),
                                           static_cast<int64_t>(request->Body().size()))) {
    LogError(fmt::format("failed to store video: {}\n{} bytes would leave too little free space for the saves", url,
                         request->Body().size()));
    co_return;
  }
  Log("INTERSTITIAL: video cache succeed <-- " + url);
  RemoveVideosOfNoOffer();
  try {
    SafeFile::WriteOrThrow(path, request->Body());
  } catch (const std::exception& failure) {
    LogError(failure);
  }
}

void PromoteManager::RemoveVideosOfNoOffer() const {
  std::set<std::filesystem::path> named;
  const auto name = [&](const InterstitialOffer& offer) {
    if (offer && offer->materialsVid) {
      named.insert(std::filesystem::path(GetVideoShortLocalPath(offer->materialsVid->vid)).filename());
    }
  };
  for (const InterstitialOffer& offer : mInterstitialData) name(offer);
  name(_currentInterstitial);
  std::error_code error;
  std::error_code ignored;
  for (auto entry = std::filesystem::directory_iterator(Folders::Persistent() / VIDEO_FOLDER, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(ignored) && !named.contains(entry->path().filename())) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

std::string PromoteManager::GetVideoShortLocalPath(const std::string& url) {
  std::error_code ignored;
  std::filesystem::create_directories(Folders::Persistent() / VIDEO_FOLDER, ignored);
  return fmt::format("{}{}{}", VIDEO_FOLDER, StableHash(url), Extension(url));
}

std::string PromoteManager::GetVideoFullLocalPath(const std::string& url) {
  const std::string path = DataFolder() + "/" + GetVideoShortLocalPath(url);
  std::error_code error;
  if (IsFile(path) && std::filesystem::file_size(path, error) <= SMALLEST_VIDEO && !error) {
    std::filesystem::remove(path, error);
  }
  return path;
}

}  // namespace commonui
