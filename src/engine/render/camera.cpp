/*
 * Keeps a list of the cameras that exist and converts points between the world, the viewport, the
 * screen and clip space. Created and Destroyed maintain the list, which Main and InUse filter on
 * each call. The screen conversions scale the viewport ones, and those rest on ViewSizeAt, so a
 * change to the view's size reaches them all.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace engine {
namespace {

// In order of creation, disabled cameras included, so readers must filter with IsInUse.
std::vector<Ref<Camera>> s_cameras;

/// Not IsActiveAndEnabled, because Created hooks ask for the camera before anything is enabled.
bool IsInUse(const Ref<Camera>& camera) { return camera && camera->IsEnabled() && camera->Owner().IsActive(); }

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("isOrthographic", &Camera::isOrthographic);
  fields.Optional("orthographicSize", &Camera::orthographicSize);
  fields.Optional("minimumWidth", &Camera::minimumWidth);
  fields.Optional("fieldOfView", &Camera::fieldOfView);
  fields.Optional("nearClip", &Camera::nearClip);
  fields.Optional("farClip", &Camera::farClip);
  fields.Optional("depth", &Camera::depth);
  fields.Optional("clear", &Camera::clear);
  fields.Optional("background", &Camera::background);
  fields.Optional("cullingMask", &Camera::cullingMask);
  fields.Optional("isMain", &Camera::isMain);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : s_cameras) {
    if (IsInUse(camera) && camera->isMain) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::InUse() {
  std::vector<Ref<Camera>> cameras;
  std::ranges::copy_if(s_cameras, std::back_inserter(cameras), IsInUse);
  // Stable, so cameras of equal depth keep their order of creation.
  std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::Created() { s_cameras.emplace_back(this); }
void Camera::Destroyed() { std::erase(s_cameras, Ref(this)); }

float Camera::Aspect() const { return Screen::Aspect(); }

float Camera::OrthographicHalfHeight(float aspect) const {
  // With a minimum width of 12 and an aspect of 0.5, half the height is 12 / 2 / 0.5 = 12, which
  // makes the view 24 high and 12 wide. An aspect of 0 must not reach the division.
  return aspect > 0 ? std::max(orthographicSize, minimumWidth / 2 / aspect) : orthographicSize;
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const float half =
      isOrthographic ? OrthographicHalfHeight(Aspect()) : distance * std::tan(glm::radians(fieldOfView) / 2);
  return Vec2(Aspect(), 1) * half * 2.0f;
}

Mat4 Camera::WorldToClip(float aspect) const {
  const Vec2 half = Vec2(aspect, 1) * OrthographicHalfHeight(aspect);
  // Left-handed because the camera looks along +z; depths run from -1 to 1 in clip space.
  const Mat4 projection = isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  // Its object's scale is left out: a camera may ride on something that shrinks to nothing.
  return projection * glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  const Vec2 view = ViewSizeAt(seen.z);
  // In perspective the view shrinks to nothing at distance 0, so such a point is put at the centre
  // instead of dividing by zero.
  return {view.y == 0 ? Vec2(0.5f) : Vec2(seen) / view + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Undoes WorldToViewport: z both picks the size of the view and sets how far forward the point
  // lies.
  return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

std::optional<Rect> Camera::BoundsOnScreen(const Bounds& box) const {
  // Starts inside out, so that the first corner sets both ends.
  Rect area{Vec2(ENDLESS), Vec2(-ENDLESS)};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the number picks one axis: corner 5 is the largest x, the smallest y and the
    // largest z.
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec3 screen = WorldToScreen(point);
    if (screen.z <= 0) return std::nullopt;
    area.min = glm::min(area.min, Vec2(screen));
    area.max = glm::max(area.max, Vec2(screen));
  }
  return area;
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  // The offset from the middle of the view at distance 1, so that (spread, 1) points through the
  // pixel. At a field of view of 90 degrees, the middle of the top edge gives (0, 1, 1), 45
  // degrees up. Orthographic rays are parallel and differ only in where they start.
  const Vec2 spread = isOrthographic ? Vec2(0) : (pixel / Screen::Size() - 0.5f) * ViewSizeAt(1);
  return {ScreenToWorld({pixel, nearClip}), Owner().Rotation() * glm::normalize(Vec3(spread, 1))};
}

}  // namespace engine
