#include "packs/download_cache.h"

#include "baselib/serializers/simple_json_reader.h"
#include "baselib/serializers/simple_json_writer.h"

namespace packs {

void DownloadCacheData::AssetBundle::Describe(Fields<AssetBundle>& fields) {
  fields.Optional("AssetBundleName", &AssetBundle::AssetBundleName);
  fields.Optional("Hash", &AssetBundle::Hash);
}

void DownloadCacheData::Describe(Fields<DownloadCacheData>& fields) {
  fields.Optional("AssetBundles", &DownloadCacheData::AssetBundles);
}

bool DownloadCache::Load(const std::string& file_name) {
  return !file_name.empty() && baselib::SimpleJsonReader::ReadFromFile(Data, Common::ToLocalPath(file_name));
}

bool DownloadCache::Save(const std::string& file_name) const {
  if (baselib::SimpleJsonWriter::WriteToFile(Data, Common::ToLocalPath(file_name))) return true;
  Log::Error("Could not save the download cache {}", file_name);
  return false;
}

}  // namespace packs
