#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

/// Input for tests that have called InstallInput. Positions are pixels from the bottom left, and each call steps the
/// frames that it takes.
namespace test {

void Press(engine::Vec2 pixel, std::int64_t finger = 0);
void MoveFinger(engine::Vec2 pixel, std::int64_t finger = 0);
void Release(engine::Vec2 pixel, std::int64_t finger = 0);
void Tap(engine::Vec2 pixel);
/// Presses and moves in even steps, one a frame, and stays down.
void PressAndMove(engine::Vec2 from, engine::Vec2 to, int frames = 10);
void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
/// Down in one frame, up in the next: "Escape".
void StrikeKey(const std::string& key);

}  // namespace test
