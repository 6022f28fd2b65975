#pragma once

#include <string>

#include "presentation/common.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace presentation {

class CurrencyAddButton;

/// What the diamond bar and the key bar share: a number that follows the wallet, and the ways to show and hide it. It
/// is mixed into a component.
class CurrencyBar {
 public:
  virtual ~CurrencyBar() = default;

  /// Scales it in, unless it is latched. The tutorial overrules the latch, and leaves it set.
  void Enable(bool tutorial = false);
  /// Without `hide`, only its "+" button stops answering.
  void Disable(bool hide);
  void HideImmediate();
  /// Hides it and sets the latch.
  void HideStrictlyImmediate();
  void ShowStrictlyImmediate();
  bool IsHidden() const { return m_isHidden; }

  /// What collected things fly to.
  Vec3 WorldPosition() const { return m_bar.Owner().Position(); }
  void InitText();
  void PlayCollectedAnim();

 protected:
  CurrencyBar(Component& bar, std::string collectedState) : m_bar(bar), m_collectedState(std::move(collectedState)) {}

  virtual int Balance() const = 0;

  void FindAddButton();
  /// Finds the animator and shows the balance.
  void Begin();
  void SetText(int number);

  /// Hands the wallet's setter the handlers for a gain, a spend and a refusal.
  void Listen(void (*overwriteEvents)(Callback, Callback, Callback));

 private:
  void SetTrigger(const std::string& trigger);

  Component& m_bar;
  std::string m_collectedState;
  Ref<Label> m_text;
  Ref<Animator> m_animator;
  Ref<CurrencyAddButton> m_addBtn;
  bool m_isHidden = false;
  bool m_isStrictlyDisabled = false;
};

}  // namespace presentation
