#include "packs/local_game_state_info.h"

#include <filesystem>

#include "baselib/files/file_helper.h"
#include "baselib/files/platform.h"
#include "baselib/serializers/simple_json_reader.h"
#include "engine/storage/file.h"

namespace packs {

void IconInfo::Describe(Fields<IconInfo>& fields) { fields.Optional("filename", &IconInfo::filename); }

void AdPicInfo::Describe(Fields<AdPicInfo>& fields) {
  fields.Optional("type", &AdPicInfo::type);
  fields.Optional("filename", &AdPicInfo::filename);
  fields.Optional("subtype", &AdPicInfo::subtype);
}

void GameStateInfo::Describe(Fields<GameStateInfo>& fields) {
  fields.Optional("iconInfo", &GameStateInfo::iconInfo);
  fields.Optional("adPic", &GameStateInfo::adPic);
}

void BannerInfo::Describe(Fields<BannerInfo>& fields) {
  fields.Optional("app", &BannerInfo::app);
  fields.Optional("url_prefix", &BannerInfo::url_prefix);
  fields.Optional("filename", &BannerInfo::filename);
}

void LocalGameStateInfo::Describe(Fields<LocalGameStateInfo>& fields) {
  fields.Optional("mLocalGameStateInfo", &LocalGameStateInfo::mLocalGameStateInfo);
  fields.Optional("mLocalBannerInfoDic", &LocalGameStateInfo::mLocalBannerInfoDic);
}

std::shared_ptr<LocalGameStateInfo> LocalGameStateInfo::Load() {
  if (s_instance) return s_instance;
  const std::string path = (std::filesystem::path(baselib::Platform::PERSISTENT_DATA_PATH()) / FILE_NAME).string();
  s_instance = std::make_shared<LocalGameStateInfo>();
  if (IsFile(path)) baselib::SimpleJsonReader::ReadFromString(*s_instance, baselib::FileHelper::ReadFileAllText(path));
  return s_instance;
}

std::vector<std::string> LocalGameStateInfo::GetGameList() const {
  std::vector<std::string> names;
  for (const auto& [name, game] : mLocalGameStateInfo) names.push_back(name);
  return names;
}

}  // namespace packs
