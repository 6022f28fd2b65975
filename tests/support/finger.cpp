/*
 * Feeds touches and keys to the engine's input, one event at a time, and steps a frame after each
 * so that a press, its moves and its release are seen in separate frames.
 */
#include "support/finger.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace test {
namespace {

using engine::Vec2;
using Kind = engine::WindowEvent::Kind;

void Send(const engine::WindowEvent& event) {
  engine::Input::Inject(event);
  StepFrames();
}

}  // namespace

void Press(Vec2 pixel, std::int64_t finger) { Send({Kind::TouchDown, pixel, finger}); }
void MoveFinger(Vec2 pixel, std::int64_t finger) { Send({Kind::TouchMove, pixel, finger}); }
void Release(Vec2 pixel, std::int64_t finger) { Send({Kind::TouchUp, pixel, finger}); }

void Tap(Vec2 pixel) {
  Press(pixel);
  Release(pixel);
}

void PressAndMove(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counts from 1, so that the last move lands on the target: of 10 moves the first goes a tenth
  // of the way.
  for (int frame = 1; frame <= frames; ++frame) MoveFinger(engine::Lerp(from, to, static_cast<float>(frame) / frames));
}

void Drag(Vec2 from, Vec2 to, int frames) {
  PressAndMove(from, to, frames);
  Release(to);
}

void StrikeKey(const std::string& key) {
  Send({.kind = Kind::KeyDown, .text = key});
  Send({.kind = Kind::KeyUp, .text = key});
}

}  // namespace test
