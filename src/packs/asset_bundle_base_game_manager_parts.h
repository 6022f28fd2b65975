#pragma once

// What the parts of AssetBundleBaseGameManager's implementation share: the preparation, the copy, the loads and the
// preloads each have a file of their own, and each instantiates the members that it defines for both managers.
#include <memory>
#include <string>

#include "baselib/settings/setting_reader.h"
#include "engine/net/web_request.h"
#include "engine/storage/file.h"
#include "packs/common.h"

namespace packs::manager_parts {

/// The build's configuration, or its defaults when it has none.
inline baselib::SettingAsset& Settings() {
  static baselib::SettingAsset fallback;
  const auto settings = baselib::SettingReader::ScriptableObject();
  return settings ? *settings : fallback;
}

inline bool IsLocalFile(const std::string& path) { return IsFile(Common::ToLocalPath(path)); }

/// The folder part of a path, as text.
inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::unique_ptr<WebRequest> SendRequest(const std::string& path) {
  auto request = std::make_unique<WebRequest>(HttpRequest{path}, WebRequest::Scope::WebAndFiles);
  request->Send();
  return request;
}

}  // namespace packs::manager_parts
