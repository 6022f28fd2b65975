/*
 * Registers the pointer listeners and UI components in a single call, under their class names
 * except where two classes share one. A component added to this toolkit needs its header above and
 * a place in the list.
 */
#include "baselib/ui/install.h"

#include "baselib/events/event_trigger_listener.h"
#include "baselib/ui/collider_event_checker.h"
#include "baselib/ui/collider_event_trigger_listener.h"
#include "baselib/ui/culture_image.h"
#include "baselib/ui/culture_text.h"
#include "baselib/ui/event_trigger_listener.h"
#include "baselib/ui/floating_graphic.h"
#include "baselib/ui/game_view_anchor.h"
#include "baselib/ui/game_view_input_manager.h"
#include "baselib/ui/game_view_layer_scalar.h"
#include "baselib/ui/ov_drawingboard.h"
#include "baselib/ui/safe_area_ui.h"
#include "baselib/ui/sort_layer_helper_script.h"
#include "baselib/ui/sprite_drag.h"
#include "baselib/ui/toggle_image.h"
#include "baselib/ui/ui_event_delegate.h"

namespace baselib {

void InstallUiToolkit() {
  // The unqualified EventTriggerListener is the base library's, from baselib/events.
  RegisterComponents<EventTriggerListener, UIEventDelegate, SpriteDrag, ColliderEventTriggerListener,
                     ColliderEventChecker, GameViewInputManager, GameViewLayerScalar, OVDrawingboard, SafeAreaUI,
                     GameViewAnchor, FloatingGraphic, SortLayerHelperScript, SortingLayerExposed, CultureText,
                     CultureImage, ToggleImage>();
  // The toolkit's class has the same unqualified name as the first in the list, so it is
  // registered under a name of its own.
  RegisterComponentAs<toolkit::EventTriggerListener>("ToolkitEventTriggerListener");
}

}  // namespace baselib
