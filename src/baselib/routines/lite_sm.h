#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "baselib/common.h"
#include "baselib/routines/lite_state.h"

namespace baselib {

/// A small state machine that its owner drives. A change is asked for by name and happens in the next Update. Named
/// parameters, kept apart by type, are there for the states to share.
class LiteSM {
 public:
  using Name = const std::string&;

  LiteSM() = default;
  LiteSM(const LiteSM&) = delete;
  LiteSM& operator=(const LiteSM&) = delete;

  /// Throws when the name is taken.
  LiteState& Add(Name name, std::shared_ptr<LiteState> state);
  LiteState& Add(Name name, LiteState::Handler onEnter, LiteState::Handler onUpdate, LiteState::Handler onExit);
  /// Forgets every state without leaving the current one. A pending name stays.
  void Clear();

  /// May be null.
  LiteState* CurState() const { return m_curState.get(); }
  Name NextState() const { return m_nextState; }
  /// The current state's name withdraws a request, and "None" leaves the current state at once.
  void SetNextState(Name name);
  /// Enters the pending state, which must exist, or else updates the current one.
  void Update(float deltaTime);

  /// While set, SetNextState is ignored.
  bool StateLocked = false;

  int SetIntParam(Name name, int value) { return Set(name, value); }
  float SetFloatParam(Name name, float value) { return Set(name, value); }
  int64_t SetLongParam(Name name, int64_t value) { return Set(name, value); }
  bool SetBoolParam(Name name, bool value) { return Set(name, value); }
  std::string SetStringParam(Name name, std::string value) { return Set(name, std::move(value)); }
  Vec3 SetVec3Param(Name name, Vec3 value) { return Set(name, value); }
  Ref<Object> SetSceneObjParam(Name name, Ref<Object> value) { return Set(name, value); }

  int GetIntParam(Name name, int fallback) const { return Get(name, fallback); }
  float GetFloatParam(Name name, float fallback) const { return Get(name, fallback); }
  int64_t GetLongParam(Name name, int64_t fallback) const { return Get(name, fallback); }
  bool GetBoolParam(Name name, bool fallback) const { return Get(name, fallback); }
  std::string GetStringParam(Name name, std::string fallback) const { return Get(name, std::move(fallback)); }
  Vec3 GetVec3Param(Name name, Vec3 fallback = Vec3(0)) const { return Get(name, fallback); }
  Ref<Object> GetSceneObjParam(Name name, Ref<Object> fallback = nullptr) const { return Get(name, fallback); }

 private:
  template <class... T>
  using Maps = std::tuple<std::map<std::string, T>...>;

  template <class T>
  T Set(Name name, T value) {
    return std::get<std::map<std::string, T>>(m_params)[name] = std::move(value);
  }
  template <class T>
  T Get(Name name, T fallback) const {
    const auto& values = std::get<std::map<std::string, T>>(m_params);
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
  }

  std::map<std::string, std::shared_ptr<LiteState>> m_states;
  std::shared_ptr<LiteState> m_curState;
  std::string m_nextState = LiteState::NONE;
  Maps<int, float, int64_t, bool, std::string, Vec3, Ref<Object>> m_params;
};

}  // namespace baselib
