/*
 * Reads named asset groups from a JSON file and finds a group by scanning for its key.
 */
#include "packs/resources_packages.h"

#include "baselib/serializers/simple_json_reader.h"

namespace packs {

void ResourcesPackagesData::Package::Describe(Fields<Package>& fields) {
  fields.Optional("Name", &Package::Name);
  fields.Optional("AssetList", &Package::AssetList);
}

void ResourcesPackagesData::Describe(Fields<ResourcesPackagesData>& fields) {
  fields.Optional("Packages", &ResourcesPackagesData::Packages);
}

bool ResourcesPackages::Load(const std::string& file_name) {
  return !file_name.empty() && baselib::SimpleJsonReader::ReadFromFile(Data, Common::ToLocalPath(file_name));
}

// Matches the entry's key, not Package::Name, and returns the first hit. The pointer reaches into
// Data, so do not keep it across another Load.
const ResourcesPackagesData::Package* ResourcesPackages::Find(const std::string& name) const {
  for (const auto& [key, package] : Data.Packages) {
    if (key == name) return &package;
  }
  return nullptr;
}

}  // namespace packs
