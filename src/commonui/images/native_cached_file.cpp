/*
 * Finds a picture on disk by a key made from its address and loads it into a new texture on each
 * call. The keys stay in a static map, so looking up the same address again needs no second hash.
 */
#include "commonui/images/native_cached_file.h"

#include "baselib/packing/crypt_utils.h"
#include "baselib/text/strings.h"
#include "engine/render/bitmap.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"

namespace commonui {

std::string NativeCachedFile::PICASSO_ROOT() { return Folders::Temporary().string() + "/cache/picasso-cache/"; }

std::string NativeCachedFile::GetPicassoKey(const std::string& url) {
  std::string key = baselib::ToLower(baselib::CryptUtils::Md5(url));
  // This always hashes and stores anew; the search for a known key is done in GetPicassoTexture.
  mCachedKey[url] = key;
  return key;
}

std::shared_ptr<Texture> NativeCachedFile::GetPicassoTexture(const std::string& url) {
  if (url.empty()) return nullptr;
  const auto known = mCachedKey.find(url);
  const std::string key = known != mCachedKey.end() ? known->second : GetPicassoKey(url);
  const std::string file = PICASSO_ROOT() + key + ".1";
  if (!IsFile(file)) {
    Log::Info("File not in picasso cache: {}", url);
    return nullptr;
  }
  std::optional<Bitmap> pixels;
  // An exception while reading or decoding leaves pixels empty, so the caller gets null, as for a
  // missing file.
  try {
    pixels = Bitmap::Decode(ReadFile(file), Bitmap::LARGEST_KEPT_SIDE);
  } catch (const std::exception& failure) {
    Log::Warning("{}", failure.what());
  }
  if (!pixels) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(*pixels));
  texture->name = std::to_string(texture->Serial());
  return texture;
}

}  // namespace commonui
