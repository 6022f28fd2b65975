#pragma once

#include <optional>
#include <string>
#include <vector>

#include "baselib/common.h"
#include "engine/base/easing.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace baselib {

/// The shape in which a dragged sprite looks for things to be dropped on.
enum class TriggerType { Point, Circle, Range };

/// How a released sprite goes back, or away.
enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };

/// Lets one finger drag an object that has a 2D collider. With `sendHoverEvent`, what lies under it gets hover and drop
/// messages with a Ref<Object> to this one, and this one gets them with the std::vector<Ref<Collider2D>> found.
/// Kept as part of the game's named set, though no scene places it.
class SpriteDrag final : public Component {
 public:
  static void Describe(Fields<SpriteDrag>& fields);

  /// What moves; its own object by default.
  Ref<Object> dragTarget;
  /// The main camera by default.
  Ref<Camera> rayCastCamera;
  LayerMask dragRayCastMask;
  LayerMask dropRayCastMask;
  /// Refuses a press on the UI.
  bool dragCheckCanvas = true;
  /// Refuses a press where another collider lies on top.
  bool dragIgnoreTop = true;
  /// Tells only the first thing found of hovering and dropping.
  bool dropIgnoreBottom = true;
  /// Whether its origin, moved by dragOffset, follows the finger, rather than the point that was taken hold of.
  bool isDragOriginPoint = false;
  Vec2 dragOffset{0};

  /// How it changes while it is dragged. Without a layer it stays in its own.
  float dragOffsetZ = 0;
  float dragChangeScale = 1;
  float dragChangeRotate = 0;
  std::optional<SortingLayer> dragSortLayerName;
  int dragChangeOrder = 0;

  /// The middle of the trigger area; dragTarget by default.
  Ref<Object> triggerPos;
  TriggerType triggerType = TriggerType::Point;
  float triggerRadius = 0.5f;
  /// Half the width and height.
  Vec2 triggerRange{0.5f};
  bool sendHoverEvent = false;
  std::string onHoverMethodName = "OnHover";
  std::string onHoverOutMethodName = "OnHoverOut";
  std::string onDropMethodName = "OnDrop";

  bool releaseAutoBack = false;
  DragBackEffect backEffect = DragBackEffect::None;
  float backDuring = 0.5f;
  Ease tweenEase = Ease::Linear;

  Event<SpriteDrag&> OnPrevBeginDragAction;
  Event<SpriteDrag&> OnBeginDragAction;
  Event<SpriteDrag&> OnDragAction;
  Event<SpriteDrag&> OnEndDragAction;
  Event<SpriteDrag&> OnTweenStartAction;
  Event<SpriteDrag&> OnTweenBackAction;
  /// Asked in each frame of a press until it lets the drag begin.
  using DragValidCheck = std::function<bool()>;
  DragValidCheck DragValidCheckEvent;

  double MouseDownTime() const { return m_downTime; }
  Vec2 MousePressPosition() const { return m_mousePressPosition; }
  bool IsDragging() const { return m_isDragging && m_isDown; }
  bool CanDrag() const { return m_canDrag; }
  /// False also lets go of the finger.
  void SetCanDrag(bool canDrag);
  Vec3 OrginToTriggerOffset() const { return dragTarget->Position() - triggerPos->Position(); }

  /// Each restores what it had at the start.
  void SetDefaultPosition();
  void SetDefaultRotation();
  void SetDefaultScale();
  /// Plays the back effect, towards where the last drag began.
  void BackPosition();

 private:
  struct Pose {
    Vec3 position{0};
    Vec3 scale{1};
    Vec3 rotation{0};
  };

  void Started() override;
  void Enabled() override { LetGo(); }
  void Disabled() override { LetGo(); }
  void Update() override;
  void ApplicationFocused(bool isFocused) override;

  void TryPress();
  void TryBeginDrag();
  void FollowFinger();
  void Release();
  void LetGo() { m_isDown = m_isDragging = false; }

  Pose CurrentPose() const;
  /// The point under the finger that is as far from the camera as the target.
  Vec3 FingerPoint() const;
  std::vector<Ref<Collider2D>> CollidersInTrigger() const;
  /// False when nothing is in the trigger area.
  bool TellTriggerArea(const std::string& message);
  void SortSprites(SortingLayer layer, int orderChange) const;
  void RestoreSprites() const { SortSprites(m_sortLayerName, -dragChangeOrder); }

  void SetBusy(bool isBusy);
  void TweenPositionBack();
  void TweenScaleBack();
  void FinishReturn();
  void FinishVanishing();

  Pose m_default;
  /// From when the drag began.
  Pose m_cache;
  float m_dragMoveDamp = 0;
  Vec3 m_dragOffset{0};
  Vec2 m_mousePressPosition{0};
  double m_downTime = 0;
  bool m_isDown = false;
  bool m_isDragging = false;
  bool m_canDrag = true;
  SortingLayer m_sortLayerName;
};

}  // namespace baselib
