/*
 * Holds the window and OpenGL ES 3 context that the engine draws with, and turns SDL's events into
 * the engine's own. There are two ways in: Open shows a window, while PrepareToDraw makes an
 * invisible surface if none is shown. Both go through CreateSurface. Once a window is shown, its
 * size in pixels decides Screen's; with an invisible surface it is Screen's size that decides the
 * surface's. Positions in events come out in Screen's pixels, counted from the bottom left.
 */
#include "engine/render/window.h"

#include <optional>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/screen.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr int SMALLEST_WIDTH = 320;
constexpr int SMALLEST_HEIGHT = 240;
constexpr int CHANNEL_BITS = 8;
constexpr const char* INVISIBLE_DRIVER = "offscreen";

SDL_Window* s_window = nullptr;
SDL_GLContext s_context = nullptr;
bool s_isShown = false;

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// SDL reads these attributes when it creates the window and the context, so they have to be set
// first.
void CreateSurface(const std::string& title, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, CHANNEL_BITS);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                        Screen::Height(), flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("Cannot open a window");
  // One context outlives the windows it draws to, so textures and other OpenGL objects survive a
  // change of surface.
  if (!s_context) s_context = SDL_GL_CreateContext(window);
  if (!s_context || SDL_GL_MakeCurrent(window, s_context) != 0) Fail("Cannot start OpenGL ES 3");
  // The old window goes only after the context has become current on the new one.
  if (s_window) SDL_DestroyWindow(s_window);
  s_window = window;
}

// In pixels, which on a dense display outnumber the points of SDL_GetWindowSize. Needs s_window.
glm::ivec2 SurfaceSize() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(s_window, &size.x, &size.y);
  return size;
}

void MeasureScreen() {
  Screen::SetSize(SurfaceSize().x, SurfaceSize().y);
  // A density that the host has chosen stays.
  if (Screen::Dpi() > 0) return;
  float dpi = 0;
  // If SDL cannot tell the density it stays unset, and the next measurement asks again.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s_window), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

Vec2 FromShare(float right, float down) { return Vec2(right, 1 - down) * Screen::Size(); }

/// The desktop counts in points, which on a dense display are several pixels.
Vec2 FromPoints(int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(s_window, &size.x, &size.y);
  // The half aims at the middle of the point: x = 100 in a window 400 points and 800 pixels wide
  // gives 100.5 / 400 * 800 = 201.
  const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(size);
  return FromShare(share.x, share.y);
}

WindowEvent FromButton(Kind kind, const SDL_MouseButtonEvent& event) {
  // The middle button and any extra ones all count as 2.
  const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
  return {kind, FromPoints(event.x, event.y), button};
}

std::optional<WindowEvent> FromFinger(Kind kind, const SDL_TouchFingerEvent& event) {
  // A touch pad reports fingers too, but it is no screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};
  return WindowEvent{kind, FromShare(event.x, event.y), event.fingerId};
}

std::optional<WindowEvent> FromKey(Kind kind, const SDL_KeyboardEvent& event) {
  // A key held down gives a single KeyDown, however long it is held.
  if (event.repeat) return {};
  const SDL_Keycode key = event.keysym.sym;
  const SDL_Keycode meant = key == SDLK_APPLICATION ? SDLK_MENU : key == SDLK_AC_BACK ? SDLK_ESCAPE : key;
  return WindowEvent{.kind = kind, .text = SDL_GetKeyName(meant)};
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& event) {
  static bool wasMinimised = false;
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
  const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
  // Minimised and Restored strictly take turns: a window maximised without having been minimised
  // reports nothing, nor does a second minimising in a row.
  if (wasMinimised ? !isBack : event.event != SDL_WINDOWEVENT_MINIMIZED) return {};
  wasMinimised = !wasMinimised;
  return WindowEvent{wasMinimised ? Kind::Minimised : Kind::Restored};
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return FromButton(Kind::MouseDown, event.button);
    case SDL_MOUSEBUTTONUP:
      return FromButton(Kind::MouseUp, event.button);
    case SDL_MOUSEMOTION:
      return WindowEvent{Kind::MouseMove, FromPoints(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // The scrolled amounts travel in the field that holds a position for the other mouse events.
      return WindowEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      return FromFinger(Kind::TouchDown, event.tfinger);
    case SDL_FINGERMOTION:
      return FromFinger(Kind::TouchMove, event.tfinger);
    case SDL_FINGERUP:
      return FromFinger(Kind::TouchUp, event.tfinger);
    case SDL_KEYDOWN:
      return FromKey(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return FromKey(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return WindowEvent{Kind::Closed};
    default:
      return {};
  }
}

}  // namespace

void Window::Open(const std::string& title, bool isFullscreen) {
  // Otherwise SDL would report each touch a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also arrives as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
  // SDL may fall back on the invisible driver by itself, and the player would see nothing; one
  // named by the hint is accepted.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == INVISIBLE_DRIVER) {
    throw std::runtime_error("There is no display to open a window on");
  }
  CreateSurface(title,
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  s_isShown = true;
  SDL_SetWindowMinimumSize(s_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
  SDL_GL_SetSwapInterval(1);
  // The surface granted may differ from the size asked for, as in fullscreen or on a dense
  // display.
  MeasureScreen();
}

bool Window::IsShown() { return s_isShown; }
bool Window::IsMinimised() { return s_isShown && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_MINIMIZED); }
// The desktop kind of fullscreen includes this flag's bit, so it is recognised too.
bool Window::IsFullscreen() { return s_isShown && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_FULLSCREEN); }

void Window::SetTitle(const std::string& title) {
  if (s_isShown) SDL_SetWindowTitle(s_window, title.c_str());
}

void Window::SetFullscreen(bool isFullscreen) {
  if (s_isShown) SDL_SetWindowFullscreen(s_window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(const Bitmap& icon) {
  if (!s_isShown) return;
  Bitmap topFirst = icon.UpsideDown();
  // The surface borrows the pixels of topFirst, which must outlive it; SDL copies them for the
  // icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topFirst.Bytes().data(), icon.Width(), icon.Height(),
                                                            Bitmap::CHANNELS * CHANNEL_BITS,
                                                            icon.Width() * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(s_window, surface);
  SDL_FreeSurface(surface);
}

std::vector<WindowEvent> Window::TakeEvents(float waitSeconds) {
  std::vector<WindowEvent> events;
  if (!s_isShown) return events;
  // Rounded up, so that 0.0004 seconds waits 1 ms instead of none. Given null, SDL leaves the
  // event that ends the wait in the queue for the loop below.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<WindowEvent> translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::PrepareToDraw() {
  if (s_isShown) return;
  if (!s_window) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Overriding outranks a driver set in the environment, and has to come before SDL_Init, which
    // picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, INVISIBLE_DRIVER, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot draw without a display");
  }
  // An invisible surface cannot be resized, only replaced.
  if (!s_window || Vec2(SurfaceSize()) != Screen::Size()) CreateSurface("", 0);
}

void Window::Present() {
  if (s_isShown) {
    SDL_GL_SwapWindow(s_window);
  } else {
    // There is nothing to swap, so this waits until the card has finished drawing.
    glFinish();
  }
}

}  // namespace engine
