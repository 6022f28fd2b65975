#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "presentation/tweens/tween_data.h"

namespace engine {
class Tween;
}

namespace presentation {

/// Plays an object's authored tween presets by index. By custom 0 appears and 1 disappears; a button has 0 appear, 1
/// press, 2 release and 3 hide.
class TweenAnimator final : public Component {
 public:
  static void Describe(Fields<TweenAnimator>& fields);

  /// Does nothing on an inactive object, for an index that it lacks, or while the object is tweening (unless the preset
  /// may interrupt).
  void PerformTween(int index);
  /// Ends every tween of the object and the pending custom events, but not a pending OnComplete.
  void CancelTween();
  bool IsObjectTweening() const;
  void PauseAnimations();
  void UnpauseAnimations();
  /// The index last played.
  int GetCurrentTweenState() const { return m_currentTween; }

  /// Throws for an index that it lacks.
  TweenData& Preset(int index) const { return *m_data.at(index); }
  int PresetCount() const { return static_cast<int>(m_data.size()); }
  /// Adds a preset after the authored ones.
  void AppendPreset(TweenData preset) { m_data.push_back(std::make_shared<TweenData>(std::move(preset))); }

  /// The handler is given as to Event::Add. The index may be at most one past the last that has an event.
  template <class... Handler>
  void AddCustomBeginEvent(int index, Handler... handler) {
    EventAt(m_customBeginEvents ? *m_customBeginEvents : m_customBeginEvents.emplace(), index).Add(handler...);
  }
  template <class... Handler>
  void AddCustomCompleteEvent(int index, Handler... handler) {
    EventAt(m_customCompleteEvents, index).Add(handler...);
  }

  /// Overwrites a preset's targets with how the object is now.
  TweenData CollectCurrentData(int index);
  /// Jumps to a preset's targets.
  void ApplyCurrentData(int index);

 private:
  using Events = std::vector<Event<>>;
  struct Parts;

  void Enabled() override;

  static Event<>& EventAt(Events& events, int index);
  /// One for each flagged channel that is not at its target already.
  std::vector<Tween> StartTweens(const TweenData& preset);
  void StartEventWaits(const TweenData& preset, int index);
  Routine RaiseAfter(float seconds, const Events* events, int index);

  /// Shared, so that a preset's OnComplete can outlive this.
  std::vector<std::shared_ptr<TweenData>> m_data;
  /// By preset. Without this list, even an empty one, no custom event of either kind is raised.
  std::optional<Events> m_customBeginEvents;
  Events m_customCompleteEvents;

  Routine m_beginEventWait;
  Routine m_completeEventWait;
  int m_currentTween = 0;
};

}  // namespace presentation
