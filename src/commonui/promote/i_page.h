#pragma once

namespace commonui {

/// Something that shows one of several pages on request.
class IPage {
 public:
  virtual ~IPage() = default;
  virtual void ShowPage(int index) = 0;
};

}  // namespace commonui
