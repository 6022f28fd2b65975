#pragma once

#include <future>
#include <optional>
#include <string>

#include "commonui/common.h"
#include "engine/render/bitmap.h"

namespace commonui {

/// Decodes downloaded bytes on a thread of its own, so that a large picture never holds up a frame:
///
///     PictureDecoding decoding(request->Body());
///     co_await decoding;
///     if (std::optional<Bitmap> pixels = decoding.Take()) Show(*pixels);
class PictureDecoding {
 public:
  /// A picture with a side longer than `largestSide` is not decoded.
  explicit PictureDecoding(std::string bytes, int largestSide = Bitmap::LARGEST_SIDE);

  bool IsDone() const;
  operator Until() const {
    return Until([this] { return IsDone(); });
  }
  /// None for bytes that are no PNG or JPEG. Waits if it is not done.
  std::optional<Bitmap> Take();

 private:
  std::future<std::optional<Bitmap>> m_result;
};

}  // namespace commonui
