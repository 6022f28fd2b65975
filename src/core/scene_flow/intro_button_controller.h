#pragma once

#include "core/common.h"

namespace core {

/// Runs the small print of the title screen, and its back key, which asks whether to quit.
class IntroButtonController final : public Component {
 public:
  static void Describe(Fields<IntroButtonController>& fields);

  void ShowPrivacyPolicy();
  void ShowTermsofUse();
  /// The store's own page of games.
  void ShowMoreExciting();
  void ContactUs();

 private:
  void Started() override;
  void Update() override;

  Ref<Object> m_moreExciting;
};

}  // namespace core
