#pragma once

#include <functional>
#include <optional>
#include <string>

#include "commonui/common.h"
#include "commonui/promote/display_model.h"

namespace engine {
class Image;
}

namespace commonui {

/// The entry to the promotion page, with a face for Chinese stores and one for the others. Its template taps it
/// through Click, which calls whatever the page has put in OnClick.
class MoreGameButtonScript final : public Component {
 public:
  static void Describe(Fields<MoreGameButtonScript>& fields);

  Callback OnClick;
  /// Opened when the page has nothing to show.
  std::string DefaultURL;

  static bool isChinese();

  /// The close callback is not used.
  MoreGameButtonScript& Show(Callback onClickClose = nullptr);
  MoreGameButtonScript& Hide();
  /// Empty by design: kept for pages that set their button up themselves; the button needs nothing of them.
  void SetupUI(Ref<Object> /*go*/, std::function<std::optional<DisplayModel>()> /*getTexAction*/,
               Callback /*onClickClose*/ = nullptr) {}
  void Click();

 private:
  Ref<Image> zh;
  Ref<Image> en;
};

}  // namespace commonui
