#pragma once

#include <vector>

#include "world/common.h"

namespace world {

enum class AwardTypes { Enable, Disable, Instantiate };

/// One change that an award makes to the scene.
struct AwardFunction {
  static void Describe(Fields<AwardFunction>& fields);

  AwardTypes type = AwardTypes::Enable;
  /// The object to switch or to copy.
  Ref<Object> effectOn;
  /// What Instantiate copies when no object is given.
  Template<> effectTemplate;
  bool focusOnAward = false;
};

/// What a completed quest changes in the scene, once.
class Award final : public Component {
 public:
  static void Describe(Fields<Award>& fields);

  void GiveAwards();

 private:
  void Give(const AwardFunction& award);
  Object& Copy(const AwardFunction& award);

  std::vector<AwardFunction> m_awardFunctions;
  bool m_awardsGiven = false;
};

}  // namespace world
