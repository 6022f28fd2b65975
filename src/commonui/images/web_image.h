#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commonui/images/round_corner_raw_image.h"

namespace commonui {

/// Shows the picture at `url`: from the fetch function when it has it, else downloaded here, with up to three
/// attempts. A picture this control downloads itself goes to the cache callback, which must not dispose of it.
class WebImage : public RoundCornerRawImage {
 public:
  static constexpr int FETCH_ATTEMPTS = 3;
  static constexpr float RETRY_SECONDS = 0.5f;
  /// Narrower pictures are ignored.
  static constexpr int MIN_WIDTH = 64;

  static void Describe(Fields<WebImage>& fields);

  std::string url;
  std::function<std::shared_ptr<Texture>(const std::string& url)> fetchImageAction;
  std::function<void(std::shared_ptr<Texture> texture, const std::string& url, bool dispose)> cacheImageAction;

  /// Margins taken off the drawn width and height.
  Vec2 extend() const { return m_Extend; }
  void SetExtend(Vec2 value);
  /// The shown texture's size and the margins.
  void SetNativeSize() override;

  bool ShouldFetch() const { return !url.empty() && url != mCachUrl; }
  void DoFetch();
  Routine DefaultFetchAction(std::string url, int count);
  Routine FetchImage(std::string url);

  UiMesh BuildMesh(Color tint) const override;

  /// The last address handled, and whether one of this control's own downloads has succeeded.
  const std::string& CachedUrl() const { return mCachUrl; }
  bool IsSucceed() const { return mIsSucceed; }

 private:
  void FixedUpdate() override;

  Vec2 m_Extend{0};
  std::string mCachUrl;
  bool mIsSucceed = false;
};

}  // namespace commonui
