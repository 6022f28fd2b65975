/*
 * Checks that a given safe area is cut to the screen's bounds, and that one leaving too little of
 * the screen gives way to the whole screen.
 */
#include "engine/render/screen.h"

#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Screen, TheSafeAreaLiesOnMostOfTheScreen) {
  const Rect screen{Vec2(0), Vec2(1280, 720)};
  // Pairs of given and taken areas. A width of 1200 out of 1280 is kept, but a height of 300 out
  // of 720 is turned down.
  const std::pair<Rect, Rect> cases[] = {
      {{Vec2(40, 0), Vec2(1240, 720)}, {Vec2(40, 0), Vec2(1240, 720)}},
      {{Vec2(-500, -500), Vec2(1240, 9000)}, {Vec2(0, 0), Vec2(1240, 720)}},
      {{Vec2(100000, 100000), Vec2(100001, 100001)}, screen},
      {{Vec2(0, 0), Vec2(1, 1)}, screen},
      {{Vec2(0, 0), Vec2(1280, 300)}, screen},
  };
  Screen::SetSize(1280, 720);
  for (const auto& [given, taken] : cases) {
    Screen::SetSafeArea(given);
    EXPECT_EQ(Screen::SafeArea(), taken) << given.min.x << "," << given.min.y << " " << given.max.x << ","
                                         << given.max.y;
  }
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::SafeArea(), screen);
}

}  // namespace
}  // namespace engine
