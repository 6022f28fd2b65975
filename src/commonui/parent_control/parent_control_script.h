#pragma once

#include <array>
#include <functional>
#include <string>

#include "commonui/panels/base_panel.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace commonui {

/// The parental gate: three random digits are named in words, and only the panel's closing follows when they are
/// tapped on its keypad, whose buttons are named "0" to "9". A wrong entry shakes the body and empties the slots.
class ParentControlScript final : public BasePanel {
 public:
  static constexpr int DIGITS = 3;
  static constexpr int EMPTY = -1;

  static void Describe(Fields<ParentControlScript>& fields);

  /// Called with true once the right digits were entered, after the panel has shrunk away; never with false.
  std::function<void(bool)> OnValidated;

  /// Opens it again from the origin; the language comes from the text table.
  void Show(bool isChinese, Ref<Object> origin);

  static std::array<int, DIGITS> GenerateNums();
  /// " " for an empty slot.
  std::string GetDisplay(int index) const;
  bool ValidateInput(const std::string& input) const;

 protected:
  Routine Start() override;

 private:
  friend class ParentControlManager;

  void OnNumberClicked(const Object& button);
  void CheckEntry();
  void OnShakeEnded();
  void RefreshSlots();
  void EmptySlots();
  /// Back at rest, for a shake that another answer cuts short.
  void StopShake();
  /// The sound goes on after the panel is gone.
  void PlayParting(std::string_view clipName);

  Ref<Label> m_title1;
  Ref<Label> m_title2;
  std::vector<Ref<Label>> m_displayText;
  std::vector<Ref<Graphic>> m_numBtns;
  Ref<Label> m_targetTexts;
  Vec3 m_restPosition{0};
  Tween m_shake;
  std::array<int, DIGITS> m_targetNums{};
  std::array<int, DIGITS> m_displayNums{EMPTY, EMPTY, EMPTY};
  int m_clickCount = 0;
};

}  // namespace commonui
