#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packs/common.h"

namespace packs {

enum class GameState { NotInstall = 0, CanUpdate = 1, Latest = 2 };

struct IconInfo {
  static void Describe(Fields<IconInfo>& fields);

  std::string filename;
};

struct AdPicInfo {
  static void Describe(Fields<AdPicInfo>& fields);

  std::string type = "image";
  std::string filename;
  std::string subtype;
};

struct GameStateInfo {
  static void Describe(Fields<GameStateInfo>& fields);

  IconInfo iconInfo;
  std::vector<AdPicInfo> adPic;
};

struct BannerInfo {
  static void Describe(Fields<BannerInfo>& fields);

  std::string app;
  std::string url_prefix;
  std::string filename;
};

// Records that the file's format names and that hold nothing yet.
struct GamePath {};
struct MainAppStateInfo {};
struct MainAppResInfo {};
struct AppResInfo {};
struct SummaryModel {};

/// The sub games installed on the device, as "localgamestateinfo.json" in the data folder lists them. The file is
/// written elsewhere; it is read once and never saved.
class LocalGameStateInfo {
 public:
  static constexpr const char* FILE_NAME = "localgamestateinfo.json";

  static void Describe(Fields<LocalGameStateInfo>& fields);

  static LocalGameStateInfo& Instance() { return *Load(); }
  /// The model held, read on first use; an empty one when the file is missing or unreadable.
  static std::shared_ptr<LocalGameStateInfo> Load();

  /// The game names in file order.
  std::vector<std::string> GetGameList() const;

  std::vector<std::pair<std::string, GameStateInfo>> mLocalGameStateInfo;
  std::vector<std::pair<std::string, BannerInfo>> mLocalBannerInfoDic;

 private:
  static inline std::shared_ptr<LocalGameStateInfo> s_instance;
};

}  // namespace packs
