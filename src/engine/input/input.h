#pragma once

#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/render/window_event.h"

namespace engine {

class Object;

/// What the player's fingers and keys do in this frame. To react to a touch on one thing, implement a handler of
/// pointer_handlers.h instead.
class Input {
 public:
  /// The one door for raw events, real or scripted; other kinds of window event are ignored. They show from the next
  /// frame, in order. Nothing is lost between frames: a release that follows its press too fast waits a frame.
  static void Inject(const WindowEvent& event);

  /// Oldest first, those that end in this frame included.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  /// "The pointer" is the first touch. It is held from the frame of its press up to, not in, that of its release.
  static bool WasPointerPressed();
  static bool IsPointerHeld();
  static bool WasPointerReleased();
  /// Where the pointer is or was last, in pixels from the bottom left. It follows a mouse that is not pressed too.
  static Vec2 PointerPosition();

  static bool WasKeyPressed(Key key);
  static bool IsKeyHeld(Key key);
  static bool WasKeyReleased(Key key);
  /// What was typed in this frame, as UTF-8.
  static const std::string& TypedText();
  /// Notches that the mouse wheel turned in this frame, right and up.
  static Vec2 Wheel();

  /// Takes all input away from the game: its touches are cancelled, everything above reads as idle, and pointer events
  /// reach only what lies within `root`. Of several, the last begun holds. A canvas with `modal: true` does this
  /// itself.
  static void BeginModal(Object& root);
  static void EndModal(Object& root);
  /// None while the game has the input.
  static Ref<Object> Modal();
  /// A key went down while the game could not see it.
  static inline Event<Key> OnModalKey;

 private:
  friend class PointerSystem;
  friend void InstallInput();

  static void BeginFrame();
  static void CancelTouches();
  /// With those that the game does not see.
  static std::span<const Touch> AllTouches();
  /// Where a mouse that moved or scrolled in this frame is, pressed or not; else null.
  static const Vec2* StirredMouse();
  static Vec2 RawWheel();
};

}  // namespace engine
