#pragma once

#include "home/houses/home.h"

namespace home {

class InitialDiamond;

/// The first plot: it points at itself once the first diamond has been picked up, and reports its building.
class TutorialFunnelHome final : public Home {
 public:
  static void Describe(Fields<TutorialFunnelHome>& fields);

 private:
  void Started() override;
  void ConfirmUpgrade() override;

  Ref<InitialDiamond> m_diamond;
};

}  // namespace home
