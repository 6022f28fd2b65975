#include "engine/render/screen.h"

namespace engine {
namespace {

int s_width = 1280;
int s_height = 720;
float s_dpi = 0;
std::optional<Rect> s_safeArea;
std::optional<Orientation> s_orientation;

}  // namespace

int Screen::Width() { return s_width; }
int Screen::Height() { return s_height; }
Vec2 Screen::Size() { return Vec2(s_width, s_height); }
float Screen::Aspect() { return Size().x / Size().y; }

void Screen::SetSize(int width, int height) {
  s_width = std::max(width, 1);
  s_height = std::max(height, 1);
}

float Screen::Dpi() { return s_dpi; }
void Screen::SetDpi(float dpi) { s_dpi = dpi; }

Rect Screen::SafeArea() {
  const Rect screen{Vec2(0), Size()};
  if (!s_safeArea) return screen;
  // A notch takes an edge of the screen, never most of it: an area off the screen or a sliver of it would leave the
  // controls where no finger reaches them.
  const Rect area{glm::max(s_safeArea->min, screen.min), glm::min(s_safeArea->max, screen.max)};
  const bool isMostOfIt = area.Width() >= screen.Width() / 2 && area.Height() >= screen.Height() / 2;
  return isMostOfIt ? area : screen;
}
void Screen::SetSafeArea(std::optional<Rect> area) { s_safeArea = area; }

Orientation Screen::CurrentOrientation() {
  return s_orientation.value_or(s_width >= s_height ? Orientation::LandscapeLeft : Orientation::Portrait);
}
void Screen::SetOrientation(std::optional<Orientation> orientation) { s_orientation = orientation; }

}  // namespace engine
