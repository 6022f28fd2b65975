/*
 * Passes the component types of the plots, their houses, the hatching robot and the speed-up popup
 * to RegisterComponents, one group per call. Nothing is created here and no event is connected.
 * InstallHome runs this first, before its own registrations.
 */
#include "home/houses/install_village.h"

#include "home/construction/construction_site.h"
#include "home/construction/home_animations.h"
#include "home/construction/house.h"
#include "home/construction/house_parts.h"
#include "home/construction/upgrade.h"
#include "home/construction/upgrade_base.h"
#include "home/hatching/hatch_bot9000_animations.h"
#include "home/hatching/hatch_bot9000_egg.h"
#include "home/hatching/hatch_bot_dock.h"
#include "home/hatching/hatchbot9000.h"
#include "home/hatching/hatchbot9000_timer_display.h"
#include "home/hatching/popup_speed_up_hatch.h"
#include "home/hatching/popup_speed_up_hatch_parts.h"
#include "home/houses/home_area.h"
#include "home/houses/home_babies_cheat.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/home_daily_bonus.h"
#include "home/houses/home_rendezvous.h"
#include "home/houses/tutorial_funnel_home.h"

namespace home {

void InstallVillage() {
  // Home is registered along with HomeDailyBonus and TutorialFunnelHome, which derive from it, so
  // each of the three is named in its own right. Its header comes in through theirs.
  RegisterComponents<Home, HomeArea, HomeBabiesCheat, HomeCaretaker, HomeDailyBonus, HomeRendezvous,
                     TutorialFunnelHome>();
  RegisterComponents<ConstructionSite, HomeAnimations, HouseRenderer, Upgrade, UpgradeBase>();
  RegisterComponents<House, HouseBuilt, HouseConstructionSite, HouseKeeper, HousePriceTag, HouseUpgradeParticles>();
  RegisterComponents<HatchBot9000Animations, HatchBot9000Egg, HatchBotDock, Hatchbot9000, Hatchbot9000EggSlot,
                     Hatchbot9000TimerDisplay>();
  RegisterComponents<PopupSpeedUpHatch, PopupSpeedUpHatchEggAfter, PopupSpeedUpHatchEggBefore,
                     PopupSpeedUpHatchProgressBar, PopupSpeedUpHatchTimer, PopupSpeedUpHatchWatchAdBtn,
                     PopupSpeedUpHatchWatchAdIcon>();
}

}  // namespace home
