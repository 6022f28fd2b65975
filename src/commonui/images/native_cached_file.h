#pragma once

#include <map>
#include <memory>
#include <string>

#include "commonui/common.h"
#include "engine/render/texture.h"

namespace commonui {

/// Pictures from the disk cache that the platform's image loader keeps: a file named by the MD5 of the address.
class NativeCachedFile {
 public:
  /// The temporary folder's "/cache/picasso-cache/".
  static std::string PICASSO_ROOT();

  /// Null, logged, when the cache lacks it.
  static std::shared_ptr<Texture> GetPicassoTexture(const std::string& url);
  /// The lower-case hexadecimal MD5 of the address, remembered for the run.
  static std::string GetPicassoKey(const std::string& url);

 private:
  static inline std::map<std::string, std::string> mCachedKey;
};

}  // namespace commonui
