#pragma once

#include <functional>
#include <string>

namespace baselib {

class LiteSM;

/// One state of a LiteSM. Give it handlers, or derive from it.
class LiteState {
 public:
  using Handler = std::function<void(LiteState&)>;

  /// The name that stands for no state.
  static constexpr const char* NONE = "None";

  virtual ~LiteState() = default;

  virtual void OnNotifyUpdate() {
    ++LoopTimes;
    if (OnUpdate) OnUpdate(*this);
  }
  virtual void OnNotifyEnter() {
    LoopTimes = 0;
    if (OnEnter) OnEnter(*this);
  }
  virtual void OnNotifyExit() {
    if (OnExit) OnExit(*this);
  }

  std::string Name = NONE;
  /// The state that was left for this one.
  std::string LastState = NONE;
  /// Seconds and updates since it was entered.
  float TickTime = 0;
  int LoopTimes = 0;
  LiteSM* Performer = nullptr;

  Handler OnEnter;
  Handler OnUpdate;
  Handler OnExit;
};

}  // namespace baselib
