#include "engine/input/input.h"

#include <deque>
#include <set>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr std::int64_t LEFT_BUTTON = 0;

/// What lasts for one frame.
struct Happenings {
  std::set<Key> pressedKeys;
  std::set<Key> releasedKeys;
  std::string typedText;
  Vec2 wheel{0};
  bool didMouseStir = false;
};

struct State {
  std::deque<WindowEvent> queue;
  std::vector<Touch> touches;
  std::set<Key> heldKeys;
  Happenings frame;
  Vec2 mousePosition{0};
  Vec2 pointerPosition{0};

  std::vector<Ref<Object>> modals;
  /// Whose this frame's input is; no id for the game's.
  EntityId audience;
  bool isCancelDue = false;

  bool IsForGame() const { return audience == EntityId{}; }
};

State& Current() {
  static State state;
  return state;
}

Touch* FindTouch(std::int64_t finger) {
  std::vector<Touch>& touches = Current().touches;
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

/// False when the finger has already begun or ended in this frame, and the event must wait for the next.
bool ApplyToFinger(std::int64_t finger, Vec2 position, Touch::Stage stage) {
  Touch* touch = FindTouch(finger);
  if (!touch) {
    if (stage == Touch::Stage::Began) Current().touches.push_back({.finger = finger, .position = position});
    return true;
  }
  if (touch->stage != Touch::Stage::Held) return false;
  touch->delta += position - touch->position;
  touch->position = position;
  if (stage == Touch::Stage::Ended) touch->stage = stage;
  return true;
}

bool ApplyToMouse(const WindowEvent& event, Touch::Stage stage) {
  if (event.kind != Kind::MouseMove && event.id != LEFT_BUTTON) return true;
  if (!ApplyToFinger(Touch::MOUSE, event.position, stage)) return false;
  State& state = Current();
  state.mousePosition = event.position;
  state.frame.didMouseStir = true;
  if (state.IsForGame()) state.pointerPosition = event.position;
  return true;
}

void ApplyToKey(const WindowEvent& event) {
  State& state = Current();
  const std::optional<Key> key = ParseEnum<Key>(event.text);
  if (!key) return;
  if (event.kind == Kind::KeyUp) {
    if (state.heldKeys.erase(*key)) state.frame.releasedKeys.insert(*key);
  } else if (!state.IsForGame()) {
    Input::OnModalKey.Raise(*key);
  } else if (state.heldKeys.insert(*key).second) {
    state.frame.pressedKeys.insert(*key);
  }
}

bool Apply(const WindowEvent& event) {
  State& state = Current();
  switch (event.kind) {
    case Kind::MouseDown:
      return ApplyToMouse(event, Touch::Stage::Began);
    case Kind::MouseMove:
      return ApplyToMouse(event, Touch::Stage::Held);
    case Kind::MouseUp:
      return ApplyToMouse(event, Touch::Stage::Ended);
    case Kind::TouchDown:
      return ApplyToFinger(event.id, event.position, Touch::Stage::Began);
    case Kind::TouchMove:
      return ApplyToFinger(event.id, event.position, Touch::Stage::Held);
    case Kind::TouchUp:
      return ApplyToFinger(event.id, event.position, Touch::Stage::Ended);
    case Kind::Wheel:
      state.frame.wheel += event.position;
      state.frame.didMouseStir = true;
      return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
      ApplyToKey(event);
      return true;
    case Kind::Text:
      if (state.IsForGame()) state.frame.typedText += event.text;
      return true;
    default:
      return true;
  }
}

const Touch* FirstTouch() { return Input::Touches().empty() ? nullptr : &Input::Touches().front(); }

}  // namespace

void Input::Inject(const WindowEvent& event) { Current().queue.push_back(event); }

std::span<const Touch> Input::Touches() { return Current().IsForGame() ? AllTouches() : std::span<const Touch>(); }

bool Input::WasPointerPressed() { return FirstTouch() && FirstTouch()->stage == Touch::Stage::Began; }
bool Input::IsPointerHeld() { return FirstTouch() && FirstTouch()->IsDown(); }
bool Input::WasPointerReleased() { return FirstTouch() && !FirstTouch()->IsDown(); }
Vec2 Input::PointerPosition() { return Current().pointerPosition; }

bool Input::WasKeyPressed(Key key) { return Current().frame.pressedKeys.contains(key); }
bool Input::IsKeyHeld(Key key) { return Current().heldKeys.contains(key); }
bool Input::WasKeyReleased(Key key) { return Current().frame.releasedKeys.contains(key); }
const std::string& Input::TypedText() { return Current().frame.typedText; }
Vec2 Input::Wheel() { return Current().IsForGame() ? RawWheel() : Vec2(0); }

void Input::BeginModal(Object& root) { Current().modals.emplace_back(root); }
void Input::EndModal(Object& root) { std::erase(Current().modals, &root); }

Ref<Object> Input::Modal() {
  std::vector<Ref<Object>>& modals = Current().modals;
  while (!modals.empty() && !modals.back()) modals.pop_back();
  return modals.empty() ? nullptr : modals.back();
}

void Input::BeginFrame() {
  State& state = Current();
  state.frame = {};
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });

  const EntityId audience = Modal().Id();
  const bool isCancelling = std::exchange(state.isCancelDue, false) || audience != state.audience;
  if (isCancelling) state.heldKeys.clear();
  for (Touch& touch : state.touches) {
    touch.stage = isCancelling ? Touch::Stage::Cancelled : Touch::Stage::Held;
    touch.delta = Vec2(0);
  }
  // Whoever saw these touches begin gets this frame to see them end.
  if (isCancelling && !state.touches.empty()) return;

  state.audience = audience;
  while (!state.queue.empty() && Apply(state.queue.front())) state.queue.pop_front();
  if (const Touch* first = FirstTouch()) state.pointerPosition = first->position;
}

void Input::CancelTouches() { Current().isCancelDue = true; }
std::span<const Touch> Input::AllTouches() { return Current().touches; }
const Vec2* Input::StirredMouse() { return Current().frame.didMouseStir ? &Current().mousePosition : nullptr; }
Vec2 Input::RawWheel() { return Current().frame.wheel; }

}  // namespace engine
