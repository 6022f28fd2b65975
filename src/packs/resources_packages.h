#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packs/common.h"

namespace packs {

/// What "ResourcesPackage.cfg" holds: named groups of assets.
struct ResourcesPackagesData {
  struct Package {
    static void Describe(Fields<Package>& fields);

    std::string Name;
    std::vector<std::string> AssetList;
  };

  static void Describe(Fields<ResourcesPackagesData>& fields);

  std::vector<std::pair<std::string, Package>> Packages;
};

class ResourcesPackages {
 public:
  /// False, leaving Data as it was, when there is no name or file or the text does not parse.
  bool Load(const std::string& file_name);
  const ResourcesPackagesData::Package* Find(const std::string& name) const;

  ResourcesPackagesData Data;
};

}  // namespace packs
