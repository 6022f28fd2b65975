/*
 * Runs the rating prompt from its first check to its reward. ShowPanel checks the channel and the
 * platform's answer, then grows the panel and arms its buttons. A tap goes through parental
 * control to Rate, which stores the time and opens the store page. When the game comes back to the
 * foreground, the stored time decides whether OnFinishRate, set here to Reward, is called.
 * Preferences carry both that time and the lasting mark that the reward was given.
 */
#include "world/rewards/five_star_rate_script.h"

#include "appshell/app/common_template.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "baselib/events/pointer_event_hub.h"
#include "baselib/serializers/simple_json_reader.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/text/i18n.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/texture_image.h"
#include "world/character/character.h"
#include "world/rewards/gem.h"

namespace world {
namespace {

using appshell::CommonTemplate;
using appshell::OVApplication;
using appshell::OVNative;

constexpr const char* STORE_PAGE = "market://details?id=";
constexpr float GROW_TIME = 0.3f;
constexpr float CLOSE_BUTTON_GROW_TIME = 0.5f;
constexpr float SHRINK_TIME = 0.3f;
constexpr int DEFAULT_CLOSE_COUNTDOWN = 5;
constexpr int GEM_COUNT = 10;
constexpr float GEM_RING_RADIUS = 2;

}  // namespace

void FiveStarRateScript::Describe(Fields<FiveStarRateScript>& fields) {
  fields.Required("closeBtn", &FiveStarRateScript::closeBtn);
}

// More than a query: unless the app is already rated, each call asks the platform again and
// replaces data. An answer that cannot be read counts as a no.
bool FiveStarRateScript::IsShowRate() {
  if (Preferences::GetInt(RATE_KEY) == 1) return false;
  const std::string answer =
      OVNative::Instance().CallAction_Retstr(appshell::OVNativeAction::_ACTION_GET_PRAISE_REWARD_PARAMS);
  data = baselib::SimpleJsonReader::ReadFromString<appshell::RewardModel>(answer);
  return data && data->ifButtShow;
}

void FiveStarRateScript::Started() {
  // A press on the panel is not one on the ground beneath it.
  for (Object* pressable : {&Owner(), &closeBtn->Owner()}) {
    baselib::PointerEventHub& hub = pressable->GetOrAddComponent<baselib::PointerEventHub>();
    hub.OnDown.Add(this, [this](Object&, const Pointer&) { m_hold.Take(); });
    hub.OnUp.Add(this, [this](Object&, const Pointer&) { m_hold.Release(); });
  }
  StartRoutine(ShowPanel());
}

Routine FiveStarRateScript::ShowPanel() {
  const CommonTemplate* channel = CommonTemplate::Tem({OVNative::Instance().CachedChannelName()});
  // A store without a row has no page to send the player to.
  if (!channel) {
    Log::Warning("No store page for the channel {}: the rating prompt is not shown",
                 OVNative::Instance().CachedChannelName());
    Owner().Destroy();
    co_return;
  }
  url = STORE_PAGE + channel->PACKAGE_NAME;
  // Replaces whatever callback was set before this point.
  OnFinishRate = [this] { Reward(); };
  Owner().SetLocalScale(Vec3(0));
  closeBtn->Owner().SetLocalScale(Vec3(0));
  if (!IsShowRate()) {
    Owner().Destroy();
    co_return;
  }
  // Comes after the checks, so a refused panel never listens for the app's return.
  SubscribeToReceiver();
  // The tap handler is added only when this growth ends, so a tap on the half-grown panel does not
  // lead to the store.
  co_await Tween::Scale(Owner(), 1, GROW_TIME);
  // The store lies outside the game.
  Owner().GetOrAddComponent<baselib::PointerEventHub>().OnClickEvent.Add(this, [this] {
    commonui::ParentControlManager::ShowBeforeLeaving(Owner(), Bind(this, &FiveStarRateScript::Rate));
  });

  // IsShowRate has filled data by now, but a return to the foreground during the growth asks again
  // and may leave it empty; the wait is then 5 seconds.
  co_await Seconds(static_cast<float>(data ? data->buttCloseCountdown : DEFAULT_CLOSE_COUNTDOWN));
  // Until the countdown ends the close button has neither size nor handler, so the panel cannot be
  // closed early.
  closeBtn->Owner().GetOrAddComponent<baselib::PointerEventHub>().OnClickEvent.Add(this, &FiveStarRateScript::Close);
  Tween::Scale(closeBtn->Owner(), 1, CLOSE_BUTTON_GROW_TIME);
}

void FiveStarRateScript::Rate() {
  OVNative& bridge = OVNative::Instance();
  if (!bridge.IsNetworkAvailable()) {
    bridge.ShowMessageBox(commonui::I18N::Get("CHECK_NETWORK"));
    return;
  }
  // Asked afresh, as the answer may have changed since the panel appeared.
  if (!IsShowRate()) return;
  // Written before the page opens, because the time away is measured from here.
  Preferences::SetString(RATE_TIME_KEY, WallClock::Now().ToString());
  bridge.OpenURL(url, false);
}

void FiveStarRateScript::Close() {
  Tween::Scale(Owner(), 0, SHRINK_TIME).Then(this, [this] { Owner().Destroy(); });
}

// Runs at every return, whatever the player left for. Without a readable time from Rate nothing
// happens. Back after exactly 5 seconds pays nothing, after 6 it pays; the time is kept after too
// short a stay, so a later return can still pay.
void FiveStarRateScript::OnEnterForeground() {
  if (!IsShowRate()) return;
  const std::optional<DateTime> leftAt = DateTime::Parse(Preferences::GetString(RATE_TIME_KEY));
  if (!leftAt || WallClock::Now().SecondsSince(*leftAt) <= REWARD_TIME) return;
  Preferences::SetInt(RATE_KEY, 1);
  // Before any of the diamonds lands: a kill then must not offer the reward again.
  Preferences::Save();
  if (OnFinishRate) OnFinishRate();
  Log::Info("===> Reward 5 star rate");
}

void FiveStarRateScript::Reward() {
  const Ref<Character> creature = Character::Instance();
  if (creature) {
    const Template<Gem> gem = Template<Gem>::Find(Gem::TEMPLATE);
    const Vec3 center = creature->Owner().Position();
    const Vec3 offset = -FORWARD * GEM_RING_RADIUS;
    for (int index = 0; index < GEM_COUNT; ++index) {
      // Ten diamonds stand 36 degrees apart: index 0 at the unturned offset, index 5 opposite it.
      const float angle = glm::radians(360.0f * static_cast<float>(index) / GEM_COUNT);
      const Vec3 point = center + glm::angleAxis(angle, -UP) * offset;
      // Each diamond scatters round its own place on the ring, not round the creature.
      gem.InstantiateAt(point)->Scatter(point);
    }
  }
  // Hidden, not destroyed, and also when there was no creature to pay. The panel stays subscribed,
  // but RATE_KEY makes later returns end at once.
  Owner().SetActive(false);
}

void FiveStarRateScript::SubscribeToReceiver() {
  const Ref<OVApplication> receiver = OVApplication::AppInstance();
  if (!receiver) return;
  // Clears earlier handlers first, so subscribing twice does not make one return run the check
  // twice.
  UnsubscribeFromReceiver();
  receiver->onApplicationDidEnterBackground.Add(this, &FiveStarRateScript::OnEnterBackground);
  receiver->onApplicationWillEnterForeground.Add(this, &FiveStarRateScript::OnEnterForeground);
}

void FiveStarRateScript::UnsubscribeFromReceiver() {
  const Ref<OVApplication> receiver = OVApplication::AppInstance();
  if (!receiver) return;
  receiver->onApplicationDidEnterBackground.Remove(this, &FiveStarRateScript::OnEnterBackground);
  receiver->onApplicationWillEnterForeground.Remove(this, &FiveStarRateScript::OnEnterForeground);
}

// The receiver's handlers are bound to this panel, so they must go with it.
void FiveStarRateScript::Destroyed() { UnsubscribeFromReceiver(); }

}  // namespace world
