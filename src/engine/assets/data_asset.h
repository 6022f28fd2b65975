#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace engine {

/// Reads the record in "data/<name>.yaml" afresh; null when there is no such file.
template <class T>
std::shared_ptr<T> LoadDataAsset(std::string_view name) {
  const std::string path = "data/" + std::string(name) + ".yaml";
  if (!Assets::Exists(path)) return nullptr;
  auto record = std::make_shared<T>();
  LoadInto(*record, *Assets::ReadYaml(path));
  return record;
}

/// A field that names a data asset. Its copies share one record.
template <class T>
class DataAsset : public std::shared_ptr<T> {
 public:
  static DataAsset FromNode(const Node& node) {
    if (node.IsNull()) return {};
    DataAsset asset{LoadDataAsset<T>(node.Text())};
    if (!asset) node.Fail("unknown data asset '" + node.Text() + "'");
    return asset;
  }
};

}  // namespace engine
