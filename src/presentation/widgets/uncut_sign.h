#pragma once

#include "presentation/common.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace presentation {

/// How far along the view's right and up, in the world, a sign drawn by this picture must slide so that no edge of
/// the screen cuts it, as one of a close view would: into the screen, a margin from its edges and out from under the
/// HUD's bars, while the point that it belongs to is in view, else out of it. Nothing when the sign shows whole and
/// clear, or not at all.
Vec2 UncutSignShift(const engine::Camera& camera, const engine::Renderer& picture, Vec3 belongsTo);
/// Moves the sign by that much. A sign drawn nearer the camera than its place moves further on the screen than the
/// point that it belongs to, so a second look takes up what the first left.
void SlideUncut(const engine::Camera& camera, const engine::Renderer& picture, Vec3 belongsTo, Object& sign);

}  // namespace presentation
