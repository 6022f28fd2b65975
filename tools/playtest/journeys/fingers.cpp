#include "playtest/journeys/fingers.h"

#include <algorithm>
#include <iterator>

#include "engine/render/screen.h"

namespace playtest {

constexpr float REFERENCE_HEIGHT = 720;
constexpr float LOOKING_TIME = 1;

Vec2 SlipOf(int tap, float pixels) {
  static constexpr Vec2 WAYS[] = {{1, 0},        {0, 1},        {-1, 0},      {0, -1},
                                  {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}, {-0.7f, -0.7f}};
  static_assert(std::size(WAYS) == SLIP_WAYS);
  // A finger misses by as much on a screen held either way: the reference is the short side.
  const float scale = static_cast<float>(std::min(Screen::Width(), Screen::Height())) / REFERENCE_HEIGHT;
  return WAYS[static_cast<std::size_t>(tap) % std::size(WAYS)] * pixels * scale;
}

void Choose(Player& player, const char* button) {
  player.WaitUntilShown(button);
  player.Wait(LOOKING_TIME);
  player.Tap(button);
  player.WaitUntilGone(button);
}

}  // namespace playtest
