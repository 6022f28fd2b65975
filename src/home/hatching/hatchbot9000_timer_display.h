#pragma once

#include "engine/base/date_time.h"
#include "home/common.h"

namespace core {
class ResidentData;
}
namespace engine {
class WorldText;
}

namespace home {

/// The countdown above an incubating robot, by the device's clock.
class Hatchbot9000TimerDisplay final : public Component {
 public:
  static void Describe(Fields<Hatchbot9000TimerDisplay>& fields);

  Event<> OnHatched;

  /// With less than a second left it calls back at once, and keeps nothing.
  void Initialize(const core::ResidentData& data, Callback onHatched);
  void DataChangedUpdateValues(const core::ResidentData& data);
  /// It ends after showing zero for a second.
  void UpdateTimer();
  void Show();
  void Hide();
  void SetText();

 private:
  void Created() override { Owner().SetLocalScale(0); }
  /// Once the view has moved for the frame.
  void LateUpdate() override { KeepOnScreen(); }
  /// Returns whether there is anything left to count.
  bool Restart(const core::ResidentData& data);
  double Remaining() const;
  /// Slides the plate so that no edge of the screen cuts it.
  void KeepOnScreen();

  Ref<WorldText> m_text;
  DateTime m_finishAt;
};

}  // namespace home
