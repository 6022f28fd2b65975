/*
 * Registers the tutorial's component types with the engine and gives the daily bonus panel its way
 * to begin the tutorial. Both happen in one function, which has to run before anything relies on
 * those types or on that hook.
 */
#include "tutorial/install.h"

#include "home/daily_bonus/daily_bonus_panel.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_debris_rocks.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_diamond.h"
#include "tutorial/tutorial_dock.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_egg_bailout.h"
#include "tutorial/tutorial_egg_bailout_egg.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_hatching.h"
#include "tutorial/tutorial_house.h"
#include "tutorial/tutorial_intro.h"
#include "tutorial/tutorial_key.h"
#include "tutorial/tutorial_matchable.h"
#include "tutorial/tutorial_matching.h"
#include "tutorial/tutorial_mind_bubble.h"
#include "tutorial/tutorial_price_tag.h"
#include "tutorial/tutorial_rewarding.h"
#include "tutorial/tutorial_rocks.h"
#include "tutorial/tutorial_sail_away.h"
#include "tutorial/tutorial_sailing_activator.h"
#include "tutorial/tutorial_skip.h"
#include "tutorial/tutorial_tool_hold.h"
#include "tutorial/tutorial_tool_hold_part.h"
#include "tutorial/tutorial_tool_hold_tool.h"
#include "tutorial/tutorial_upgrading.h"

namespace tutorial {

void InstallTutorial() {
  // The grouping into several calls only keeps the lists readable. A new component needs its
  // header included above and a place in one of these lists, since nothing here finds types by
  // itself.
  RegisterComponents<TutorialCamera, TutorialGround, TutorialCharacter, TutorialEnemy>();
  RegisterComponents<TutorialActiveArea, TutorialBomb, TutorialDestructibleRocks, TutorialDebrisRocks, TutorialHouse>();
  // TutorialReward has no header of its own name above; its definition comes in through one of the
  // others.
  RegisterComponents<TutorialActivities, TutorialRewarding, TutorialReward, TutorialDiamond, TutorialKey>();
  RegisterComponents<TutorialEgg, TutorialBaby, TutorialBottle, TutorialMindBubble>();
  RegisterComponents<TutorialIntro, TutorialHatching, TutorialToolHold, TutorialToolHoldPart, TutorialToolHoldTool>();
  RegisterComponents<TutorialMatching, TutorialMatchable>();
  RegisterComponents<TutorialSailingActivator, TutorialSailAway, TutorialSkip, TutorialPriceTag>();
  RegisterComponents<TutorialEggBailout, TutorialEggBailoutEgg, TutorialRocks, TutorialUpgrading, TutorialDock>();

  // The link is made from this side: the tutorial includes the panel's header and fills in a
  // static member there, so the panel can start the tutorial through that member without naming a
  // tutorial type. BeginTutorial is named without an object, so it must stay a static member of
  // TutorialActivities.
  home::DailyBonusPanel::BeginTutorial = TutorialActivities::BeginTutorial;
}

}  // namespace tutorial
