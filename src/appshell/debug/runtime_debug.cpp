/*
 * Watches pointer presses and compares them one by one with a sequence of screen places. Each
 * right press moves m_currentInx on, and a wrong one sets it back to the start. Once the whole
 * sequence has been entered, the next Update flips the state and tells the handlers. Started has
 * to run before presses can be matched sensibly, as it works out the hit radius.
 */
#include "appshell/debug/runtime_debug.h"

#include <limits>

#include "engine/assets/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace appshell {

void RuntimeDebug::Describe(Fields<RuntimeDebug>& fields) {
  fields.Optional("areaRatio", &RuntimeDebug::areaRatio);
  fields.Optional("CommandPositions", &RuntimeDebug::CommandPositions);
  fields.Optional("OnEnableStateChanged", &RuntimeDebug::OnEnableStateChanged);
}

RuntimeDebug& RuntimeDebug::CreateRuntimeCommand(const std::string& cmdName, const Sequence& cmds,
                                                 std::function<void(bool)> onEnableStateChanged) {
  // The component is owned by the new object, and the caller receives only a reference to it.
  RuntimeDebug& command = Object::Create(cmdName).AddComponent<RuntimeDebug>();
  command.CommandPositions = cmds;
  command.SetOnEnableStateChangedCallback(std::move(onEnableStateChanged));
  return command;
}

void RuntimeDebug::SetOnEnableStateChangedCallback(std::function<void(bool)> callback) {
  // An empty function is not added, so null can be passed when no handler is wanted.
  if (callback) OnEnableStateChanged.Add(std::move(callback));
}

// The y axis points up, so the top edge lies at the full height. On a screen of 1920 by 1080,
// RightTop is (1920, 1080) and Left is (0, 540).
Vec2 RuntimeDebug::PointOf(baselib::CommandPosEnum position, Vec2 screenSize) {
  const float w = screenSize.x;
  const float h = screenSize.y;
  switch (position) {
    case baselib::CommandPosEnum::LeftTop:
      return {0, h};
    case baselib::CommandPosEnum::Top:
      return {w / 2, h};
    case baselib::CommandPosEnum::RightTop:
      return {w, h};
    case baselib::CommandPosEnum::Right:
      return {w, h / 2};
    case baselib::CommandPosEnum::RightBottom:
      return {w, 0};
    case baselib::CommandPosEnum::Bottom:
      return {w / 2, 0};
    case baselib::CommandPosEnum::LeftBottom:
      return {0, 0};
    case baselib::CommandPosEnum::Left:
      return {0, h / 2};
  }
  // A value outside the enumeration gets a point infinitely far away, which no press can be near.
  return Vec2(std::numeric_limits<float>::infinity());
}

bool RuntimeDebug::ValidateClickPos(baselib::CommandPosEnum targetPosEnum) const {
  return glm::distance(Input::PointerPosition(), PointOf(targetPosEnum, Screen::Size())) <=
         static_cast<float>(m_areaInPixel);
}

void RuntimeDebug::Started() {
  Owner().KeepAcrossLoads();
  // Computed once from the width at this moment: a ratio of 0.2 on a width of 1000 gives 200
  // pixels. Later changes of the ratio or the screen do not alter it.
  m_areaInPixel = static_cast<int>(areaRatio * static_cast<float>(Screen::Width()));
}

void RuntimeDebug::Update() {
  if (CommandPositions.empty()) return;
  const Sequence& sequence = CommandPositions;
  // Completion is handled before the press is read, which also keeps the index below valid. After
  // the last press of a three-step sequence the index is 3; the next Update resets it to 0 and
  // raises the event.
  if (m_currentInx >= sequence.size()) {
    m_currentInx = 0;
    m_isSomethingEnabled = !m_isSomethingEnabled;
    OnEnableStateChanged.Raise(m_isSomethingEnabled);
    Log::Warning("Succeed: {}enabled {}", Owner().name, m_isSomethingEnabled ? "True" : "False");
  }
  if (!Input::WasPointerPressed()) return;
  const baselib::CommandPosEnum expected = sequence[m_currentInx];
  if (ValidateClickPos(expected)) {
    Log::Info("Passed: {}     {}    <----{}", Owner().name, EnumName(expected), m_currentInx);
    ++m_currentInx;
  } else {
    // The wrong press is not tried as a new first step. For the sequence LeftTop, RightTop,
    // pressing LeftTop twice and then RightTop does not complete it, because the second press only
    // resets.
    m_currentInx = 0;
  }
}

}  // namespace appshell
