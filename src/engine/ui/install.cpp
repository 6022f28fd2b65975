/*
 * Connects the UI to the engine: it registers the component types, then hands layout, picking and
 * overlay painting to the loop, the pointer system and the renderer as callbacks.
 */
#include "engine/ui/install.h"

#include "engine/base/loop.h"
#include "engine/input/pointer_system.h"
#include "engine/render/rendering.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_painting.h"
#include "engine/ui/canvas_picking.h"
#include "engine/ui/canvas_scaling.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/picture_mask.h"
#include "engine/ui/rounded_corners.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/touch_area.h"

namespace engine {

void InstallUi() {
  RegisterComponents<UiRect, Canvas, CanvasScaling, CanvasGroup, Image, TextureImage, Label, TouchArea, ClipArea,
                     PictureMask, RoundedCorners, Button, Slider, ScrollView, RowLayout, ColumnLayout, GridLayout>();
  // Passed as a function for the Layout phase to run, not called here, so installing lays nothing
  // out.
  Loop::Add(Phase::Layout, Canvas::UpdateLayout);
  // With this raycaster the pointer system can find graphics under a pointer.
  PointerSystem::AddRaycaster(PickGraphic);
  Rendering::OnOverlay.Add(PaintOverlays);
}

}  // namespace engine
