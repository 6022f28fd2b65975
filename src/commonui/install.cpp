/*
 * Makes the library's components known to the engine, group by group, and then sets up the
 * promotion loader. Each component is named by its type as a template argument, so a new one takes
 * both an include above and an entry in one of the lists.
 */
#include "commonui/install.h"

#include "commonui/images/web_image.h"
#include "commonui/loading/loading_scene_script.h"
#include "commonui/panels/base_full_screen_panel.h"
#include "commonui/panels/icon_text_button.h"
#include "commonui/parent_control/parent_control_script.h"
#include "commonui/promote/banner_item_script.h"
#include "commonui/promote/embeded_more_game_script.h"
#include "commonui/promote/final_panel.h"
#include "commonui/promote/icon_script.h"
#include "commonui/promote/initializer.h"
#include "commonui/promote/interstitial_pic_panel.h"
#include "commonui/promote/interstitial_video_panel.h"
#include "commonui/promote/more_game_big_button.h"
#include "commonui/promote/more_game_button_script.h"
#include "commonui/promote/more_game_button_shake.h"
#include "commonui/promote/page_indicator.h"
#include "commonui/promote/page_view.h"
#include "commonui/promote/promote_ui_script.h"
#include "commonui/promote/shown_when_promoted.h"
#include "commonui/promote/table_item_script.h"
#include "commonui/promote/video_play_panel.h"

namespace commonui {

void InstallCommonUi() {
  RegisterComponents<ParentControlScript, BaseFullScreenPanel, IconTextButton, LoadingSceneScript>();
  // The rounded picture is listed beside the web picture derived from it, since each is a
  // component in its own right with its own description of fields.
  RegisterComponents<RoundCornerRawImage, WebImage, MoreGameButtonShake>();
  RegisterComponents<PageView, PageIndicator, InterstitialPicPanel, InterstitialVideoPanel, VideoPlayPanel,
                     FinalPanel>();
  RegisterComponents<EmbededMoreGameScript, MoreGameBigButton, IconScript, ShownWhenPromoted>();
  RegisterComponents<PromoteUIScript, MoreGameButtonScript, BannerItemScript, TableItemScript>();
  // Before the first scene, so that the more-games switch asks the promotion client.
  Initializer::InitLoader();
}

}  // namespace commonui
