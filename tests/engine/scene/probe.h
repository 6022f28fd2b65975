/*
 * Records the hooks of components as text, so that a test can compare a whole sequence at once.
 * All probes, including the derived EarlyProbe, append to one static trace, which keeps the order
 * across objects.
 */
#pragma once

#include <string>
#include <utility>

#include "support/engine_test.h"

namespace engine {

/// Writes each hook that it gets into one shared trace, as "Object.Hook".
class Probe : public Component {
 public:
  static void Describe(Fields<Probe>& fields) {
    fields.Optional("destroysSelf", &Probe::m_destroysSelf);
    fields.Action("Note", &Probe::Note);
  }

  // Empties the trace as well, so the next call returns only what came after this one.
  static std::string TakeTrace() { return std::exchange(s_trace, {}); }
  void Note(const std::string& what) { s_trace += (s_trace.empty() ? "" : " ") + Owner().name + "." + what; }

 private:
  void Created() override {
    Note("Created");
    if (m_destroysSelf) Owner().Destroy();
  }
  void Enabled() override { Note("Enabled"); }
  void Started() override { Note("Started"); }
  void Update() override { Note("Update"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
  void ApplicationPaused(bool) override { Note("Paused"); }

  static inline std::string s_trace;
  bool m_destroysSelf = false;
};

class EarlyProbe final : public Probe {
 public:
  // Lower numbers get their hooks first, ahead of a plain Probe.
  static constexpr int ORDER = -1;
};

}  // namespace engine
