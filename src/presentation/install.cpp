/*
 * Makes the presentation layer's component classes known by type, and then ties the HUD to the
 * main camera. It is a single function that runs straight through. A class added to the lists
 * needs its header among the includes, since it is named as a template argument.
 */
#include "presentation/install.h"

#include "core/camera/camera_controller.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/buttons/animatable_object.h"
#include "presentation/buttons/scroll_rect_button.h"
#include "presentation/debug/cheat.h"
#include "presentation/effects/droplets_particles.h"
#include "presentation/effects/float.h"
#include "presentation/effects/full_screen_image.h"
#include "presentation/effects/full_screen_sprite.h"
#include "presentation/effects/pulsate.h"
#include "presentation/effects/rotator_towards_target.h"
#include "presentation/effects/shake.h"
#include "presentation/effects/text_effect.h"
#include "presentation/effects/vacuum_particles.h"
#include "presentation/helpers/adjust_renderer.h"
#include "presentation/helpers/adjust_renderers.h"
#include "presentation/helpers/blockers.h"
#include "presentation/helpers/camera_view_events.h"
#include "presentation/helpers/catmull_spline.h"
#include "presentation/helpers/destroy_self.h"
#include "presentation/helpers/listener_follower.h"
#include "presentation/helpers/mini_bridge.h"
#include "presentation/helpers/move_test.h"
#include "presentation/helpers/physical_drag_threshold.h"
#include "presentation/helpers/reset_button.h"
#include "presentation/helpers/visible_collider.h"
#include "presentation/helpers/water_pond.h"
#include "presentation/hints/hint.h"
#include "presentation/hints/ui_hint.h"
#include "presentation/hints/ui_hint_finger.h"
#include "presentation/hud/canvas_helper.h"
#include "presentation/hud/currency_add_button.h"
#include "presentation/hud/fade_texture.h"
#include "presentation/hud/home_button.h"
#include "presentation/hud/hud_bar.h"
#include "presentation/hud/transition_canvas.h"
#include "presentation/hud/transparent_overlay.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/hud/ui_diamond_bar.h"
#include "presentation/hud/ui_keys_bar.h"
#include "presentation/popups/popup_ad_to_continue.h"
#include "presentation/popups/popup_controller.h"
#include "presentation/popups/popup_get_diamonds.h"
#include "presentation/popups/popup_get_diamonds_backdrop.h"
#include "presentation/popups/popup_get_diamonds_board.h"
#include "presentation/popups/popup_get_diamonds_close_btn.h"
#include "presentation/popups/popup_get_diamonds_watch_ad_btn.h"
#include "presentation/popups/popup_lose.h"
#include "presentation/popups/popup_pause.h"
#include "presentation/popups/popup_win.h"
#include "presentation/rigs/rig_animation_base.h"
#include "presentation/rigs/rig_animation_base_ui.h"
#include "presentation/rigs/skeleton_graphics_custom.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/price_tag.h"
#include "presentation/widgets/progress_bar.h"
#include "presentation/widgets/screen_shake.h"
#include "presentation/widgets/ui_notification.h"

namespace presentation {

void InstallPresentation() {
  RegisterComponents<TweenAnimator, RigAnimationBase, RigAnimationBaseUI, SkeletonGraphicsCustom>();
  RegisterComponents<AnimatableButton, AnimatableObject, ScrollRectButton>();
  // UI and TransitionCanvas keep themselves across scene loads, while UIButtonsController stays
  // with its scene. That is why the strip is looked up anew by each static call that uses it.
  RegisterComponents<UI, UIButtonsController, HomeButton, TransparentOverlay, TransitionCanvas, CanvasHelper, HudBar>();
  // TransitionCanvas has a required field for a FadeTexture, so the two belong together although
  // they are listed apart.
  RegisterComponents<Cheat, FadeTexture>();
  // CurrencyBar, the base that both bars share, is not listed; only the concrete bars are.
  RegisterComponents<UIDiamondBar, UIKeysBar, UIDiamondAddBtn, UIKeyAddBtn>();
  RegisterComponents<Hint, UIHint, UIHintFinger>();
  // Popup and PopupAdToContinue are bases and are left out. The two offers are listed one by one
  // because PopupController picks a template by its concrete class.
  RegisterComponents<PopupController, PopupPause, PopupLose, PopupWin, PopupAdToContinueJumper,
                     PopupAdToContinueSpotCorrect>();
  RegisterComponents<PopupGetDiamonds, PopupGetDiamondsBackdrop, PopupGetDiamondsBoard, PopupGetDiamondsCloseBtn,
                     PopupGetDiamondsWatchAdBtn>();
  RegisterComponents<PriceTag, ProgressBar, ScreenShake, UINotification>();
  RegisterComponents<DropletsParticles, Float, FullScreenImage, FullScreenSprite, Pulsate, RotatorTowardsTarget, Shake,
                     TextEffect, VacuumParticles>();
  RegisterComponents<Blockers, CameraViewEvents, DestroySelf, ListenerFollower, MiniBridge, PhysicalDragThreshold,
                     WaterPond>();
  RegisterComponents<AdjustRenderer, AdjustRenderers, CatmullSpline, MoveTest, ResetButton, VisibleCollider>();

  // SetCamera is static and returns at once without a HUD, so it can be added here before any HUD
  // exists. The HUD outlives the scene that placed it, and this hands its canvas each main camera
  // that is enabled later.
  core::CameraController::OnMainCameraEnabled.Add(UI::SetCamera);
}

}  // namespace presentation
