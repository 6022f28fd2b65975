#include "commonui/install.h"

#include "commonui/loading/loading_scene_script.h"
#include "commonui/panels/base_full_screen_panel.h"
#include "commonui/panels/icon_text_button.h"
#include "commonui/parent_control/parent_control_script.h"
#include "commonui/promote/page_indicator.h"
#include "commonui/promote/page_view.h"

namespace commonui {

void InstallCommonUi() {
  RegisterComponents<ParentControlScript, BaseFullScreenPanel, IconTextButton, LoadingSceneScript, PageView, PageIndicator>();
}

}  // namespace commonui
