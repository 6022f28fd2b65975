#include <filesystem>

#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "baselib/text/strings.h"
#include "engine/base/application.h"
#include "engine/base/device.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "engine/storage/folders.h"
#include "engine/storage/safe_file.h"

namespace appshell {

using namespace OVNativeAction;

namespace {

/// Phones narrower than 9:16 have a notch.
constexpr float NOTCH_ASPECT = 0.5625f;

std::string InDataFolder(const std::string& path) {
  const std::string folder = Folders::Persistent().string();
  return path.find(folder) != path.npos ? path : folder + "/" + path;
}

}  // namespace

std::string OVNative::GetThisAppVerName() { return std::string(Application::Version()); }
std::string OVNative::GetPackageName() { return CallAction_Retstr(_ACTION_RETSTR_GET_ANDROID_PACKAGENAME); }
std::string OVNative::GetDeviceModel() { return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_MODEL); }
std::string OVNative::GetDeviceUID() { return Device::identifier; }
std::string OVNative::GetLocaleCountryCode() { return CallAction_Retstr(_ACTION_RETSTR_LOCALE_COUNTRY_CODE); }
bool OVNative::IsNetworkAvailable() const { return Network::IsReachable(); }
bool OVNative::IsWifiNetworkAvailable() const { return Network::CurrentReachability() == Reachability::LocalNetwork; }
bool OVNative::IsAndroidNotchSupport() const { return Screen::Aspect() < NOTCH_ASPECT; }

std::string OVNative::GetWritableFolderPath(const std::string& folder) {
  const std::string path = Folders::Persistent().string() + "/" + folder;
  CreatePath(path);
  return path.ends_with('/') ? path : path + "/";
}

bool OVNative::IsPathExist(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(InDataFolder(baselib::ReplaceAll(path, "//", "/")), ignored);
}

bool OVNative::CreatePath(const std::string& path) {
  if (IsPathExist(path)) return true;
  std::error_code error;
  std::filesystem::create_directories(InDataFolder(path), error);
  if (error) Log::Error("Cannot create {}: {}", path, error.message());
  return !error;
}

bool OVNative::WriteFile(const std::string& path, std::string_view bytes) {
  return SafeFile::Write(InDataFolder(path), bytes);
}

std::optional<std::string> OVNative::ReadFile(const std::string& path) {
  const std::string fullPath = InDataFolder(path);
  std::optional<std::string> bytes = SafeFile::Read(fullPath);
  if (!bytes) Log::Error("FILE NOT EXIST:{}", fullPath);
  return bytes;
}

void OVNative::DeleteFile(const std::string& path) {
  const std::string fullPath = InDataFolder(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(fullPath, error)) return;
  if (!std::filesystem::remove(fullPath, error)) Log::Error("Cannot delete {}: {}", fullPath, error.message());
}

}  // namespace appshell
