#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// What a player can see of the game. Pixels here count from the top left, as in a screenshot.
namespace playtest {

using namespace engine;

/// By name, by the end of a path, or by "@Component"; of several active ones, the first that is shown.
Ref<Object> FindObject(std::string_view name);

/// The pixels that an object covers: its UI rectangle, else its collider, else what it and its children draw.
std::optional<Rect> ScreenRectOf(const Object& object);
/// Active, not shrunk to nothing or faded out, and on the screen if it has a rectangle.
bool IsShown(Ref<Object> object);
bool IsShown(std::string_view name);

/// Whether the splash, the loading overlay or a fader hides the whole game.
bool IsScreenCovered();

/// The middle of the object's rectangle, or its position if it has none.
Vec2 PixelOf(const Object& object);
/// Where the main camera shows a point of the world.
Vec2 PixelOf(Vec3 point);
bool IsOnScreen(Vec2 pixel);
/// Between a screenshot's pixels and the engine's, either way.
Vec2 FlipVertically(Vec2 pixel);

/// The active objects, a line each, with their components, world positions and rectangles.
std::string DescribeTree();

}  // namespace playtest
