/*
 * Reads text, textures, property lists and bundles, and copies packaged files. A path with "://"
 * goes through a WebRequest, while text at any other path is read from disk. The blocking readers
 * share FetchNow and the coroutines FetchLater, and both turn a failed request into empty bytes.
 * The ReadStreamingAssets methods put the packaged folder in front and hand over to the general
 * readers, so the form of that folder's path decides which way they take.
 */
#include "baselib/files/file_helper.h"
#include "baselib/files/platform.h"
#include "engine/net/web_request.h"
#include "engine/storage/archive/zip_assets.h"
#include "engine/storage/file.h"
#include "engine/storage/property_list.h"

namespace baselib {
namespace {

constexpr std::chrono::seconds BLOCKING_READ_LIMIT{10};
constexpr std::string_view TEMPLATES = "templates/";
constexpr std::string_view TEMPLATE_ENDING = ".yaml";

bool IsAddress(const std::string& path) { return path.find("://") != std::string::npos; }

// An absolute path replaces the packaged folder instead of being joined to it.
std::string Packaged(const std::string& path) {
  return std::filesystem::path(Platform::STREAMING_ASSETS_PATH()) / path;
}

std::unique_ptr<WebRequest> Fetch(const std::string& address) {
  auto request = std::make_unique<WebRequest>(HttpRequest{address}, WebRequest::Scope::WebAndFiles);
  request->Send();
  return request;
}

// A timeout, a failed request and an empty body look the same to the caller.
std::string FetchNow(const std::string& address) {
  const auto request = Fetch(address);
  return request->WaitFor(BLOCKING_READ_LIMIT) && !request->Failed() ? request->Body() : "";
}

/// An error page is not the file's content.
Routine FetchLater(std::string address, FileHelper::TextCallback use) {
  const auto request = Fetch(address);
  co_await *request;
  // Called after a failure too, so whoever waits still gets an answer.
  use(request->Failed() ? "" : request->Body());
}

bool ExistsOrLog(const std::string& path) {
  if (IsFile(path)) return true;
  Log::Error("File not exist at: {}", path);
  return false;
}

std::shared_ptr<Texture> ToTexture(const std::string& bytes) {
  std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
  return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

std::string CopySource(const std::string& src) { return src.find("///") == std::string::npos ? "file:///" + src : src; }

void CopyLocalFile(const std::string& src, const std::string& dest) {
  if (!IsFile(src)) return Log::Error("Not exist: {}", src);
  FileHelper::WriteTextToFile(dest, ReadFile(src));
}

}  // namespace

std::string FileHelper::ReadFileAllText(const std::string& fullPath, TextEncoding encoding) {
  if (IsAddress(fullPath)) return DecodeText(FetchNow(fullPath), encoding);
  return ExistsOrLog(fullPath) ? DecodeText(ReadFile(fullPath), encoding) : "";
}

Routine FileHelper::ReadFileAllText(std::string fullPath, TextCallback onFinished) {
  return ReadFileAllText(std::move(fullPath), TextEncoding::Utf8, std::move(onFinished));
}

Routine FileHelper::ReadFileAllText(std::string fullPath, TextEncoding encoding, TextCallback onFinished) {
  // Captures by reference, which holds because this coroutine's frame stays alive while it awaits
  // FetchLater.
  const auto finish = [&](const std::string& bytes) {
    if (onFinished) onFinished(DecodeText(bytes, encoding));
  };
  if (IsAddress(fullPath)) {
    co_await FetchLater(fullPath, finish);
  } else if (ExistsOrLog(fullPath)) {
    // The callback for a local file comes a frame later at the earliest. The file is read only
    // after that wait, so it must still exist then.
    co_await NextFrame();
    finish(ReadFile(fullPath));
  }
}

std::shared_ptr<Texture> FileHelper::ReadTexture(const std::string& fullPath) {
  return IsAddress(fullPath) ? ToTexture(FetchNow(fullPath)) : nullptr;
}

Routine FileHelper::ReadTexture(std::string fullPath, TextureCallback onFinished) {
  std::shared_ptr<Texture> texture;
  if (IsAddress(fullPath)) co_await FetchLater(fullPath, [&](const std::string& bytes) { texture = ToTexture(bytes); });
  // Called with null for a failed request, undecodable bytes or a path that is no address, whereas
  // the text reader stays silent about a missing local file.
  if (onFinished) onFinished(texture);
}

std::string FileHelper::ReadStreamingAssetsFileAllText(const std::string& path) {
  return ReadFileAllText(Packaged(path));
}

Routine FileHelper::ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished) {
  // This is no coroutine itself: the full path is built before it returns, so `path` need not
  // outlive the call.
  return ReadFileAllText(Packaged(path), std::move(onFinished));
}

std::shared_ptr<Texture> FileHelper::ReadStreamingAssetsTexture(const std::string& path) {
  return ReadTexture(Packaged(path));
}

Routine FileHelper::ReadStreamingAssetsTexture(const std::string& path, TextureCallback onFinished) {
  return ReadTexture(Packaged(path), std::move(onFinished));
}

Json::Object FileHelper::ReadStreamingAssetsPlist(const std::string& path) {
  // A failed read arrives as empty text, which is no property list, and so ends in the same
  // FormatError.
  return ParsePropertyList(ReadStreamingAssetsFileAllText(path)).Members();
}

Json::Array FileHelper::ReadStreamingAssetsPlistArray(const std::string& path) {
  return ParsePropertyList(ReadStreamingAssetsFileAllText(path)).Items();
}

Routine FileHelper::CopyStreamingAssetsToFile(std::string src, std::string dest) {
  src = CopySource(src);
  if (IsAddress(src)) {
    const auto request = Fetch(src);
    co_await *request;
    // On failure `dest` is not touched, and the routine still ends normally after one more frame.
    if (request->Failed()) {
      Log::Error("{}\nurl:{}\nsrc :{}\ndest:{}", request->Error(), request->Url(), src, dest);
    } else {
      WriteTextToFile(dest, request->Body());
    }
  } else {
    CopyLocalFile(src, dest);
  }
  co_await NextFrame();
}

void FileHelper::SyncCopyStreamingAssetsToFile(const std::string& src, const std::string& dest) {
  const std::string source = CopySource(src);
  if (!IsAddress(source)) return CopyLocalFile(source, dest);
  const auto request = Fetch(source);
  // Blocks the calling thread without the limit that FetchNow sets.
  request->Wait();
  if (request->Failed()) return Log::Error("{}:{} src:{} dest:{}", request->Error(), request->Url(), source, dest);
  WriteTextToFile(dest, request->Body());
}

Routine FileHelper::LoadAssetbundleFromLocal(std::string path, std::string name) {
  const auto request = Fetch("file:///" + path + '/' + name);
  co_await *request;
  if (request->Failed()) co_return Log::Error("{}", request->Error());

  const auto bundle = std::make_shared<ZipAssets>(ZipReader::FromBytes(request->Body()));
  for (const std::string& asset : bundle->List("templates")) {
    if (!asset.ends_with(TEMPLATE_ENDING)) continue;
    // Mounted only once a template has turned up, and before Find, which looks the template up by
    // name. "templates/ui/Shop.yaml" loses its ending and the ten characters of "templates/",
    // leaving "ui/Shop". Returning here leaves any further templates unplaced.
    Assets::Mount(bundle);
    Template<>::Find(GetPathWithoutExtension(asset).substr(TEMPLATES.size())).Instantiate();
    co_return;
  }
  Log::Error("The bundle {} holds no template", name);
}

}  // namespace baselib
