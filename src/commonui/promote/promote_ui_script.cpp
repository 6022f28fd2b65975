/*
 * Runs the promotion page from its entry button to its closing. OpenP1 puts the button up, a tap
 * has IsDataValid load and filter the lists, and Opening slides the page in and builds banners and
 * rows from those lists. Closing reverses the movement and then tells the caller. Apart from that,
 * each frame follows the screen's safe area and advances the timer that turns the banners.
 */
#include "commonui/promote/promote_ui_script.h"

#include "appshell/bridge/ov_native.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/promote/banner_item_script.h"
#include "commonui/promote/more_game_button_script.h"
#include "commonui/promote/page_view.h"
#include "commonui/promote/promote_manager.h"
#include "commonui/promote/table_item_script.h"
#include "engine/audio/sound_source.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaling.h"
#include "engine/ui/graphic.h"

namespace commonui {
namespace {

constexpr const char* ENTRY_TEMPLATE = "MoreGameButton";
constexpr const char* BANNER_TEMPLATE = "BannerItem";
constexpr const char* TABLE_TEMPLATE = "TableItem";
/// Where the page waits below the screen.
constexpr Vec2 HIDDEN_PAGE{0, -2000};
// The fade and the slide run one after the other, so opening or closing takes about 0.9 s.
constexpr float FADE_SECONDS = 0.4f;
constexpr float SLIDE_SECONDS = 0.5f;

// Clears what an earlier opening built, since each opening creates its items anew.
void DestroyChildren(const UiRect& parent) {
  for (Object* child : parent.Owner().Children()) child->Destroy();
}

}  // namespace

void PromoteUIScript::Describe(Fields<PromoteUIScript>& fields) {
  fields.Required("P2", &PromoteUIScript::P2);
  fields.Required("Mask", &PromoteUIScript::Mask);
  fields.Required("root", &PromoteUIScript::root);
  fields.Required("bannerRoot", &PromoteUIScript::bannerRoot);
  fields.Required("tableRoot", &PromoteUIScript::tableRoot);
  fields.Required("bannerView", &PromoteUIScript::bannerView);
  fields.Required("bgPanel", &PromoteUIScript::bgPanel);
  fields.Required("close", &PromoteUIScript::close);
  // Without these entries the page closes silently and keeps within the safe area on both axes.
  fields.Optional("closeSound", &PromoteUIScript::closeSound);
  fields.Optional("ConformX", &PromoteUIScript::ConformX);
  fields.Optional("ConformY", &PromoteUIScript::ConformY);
}

void PromoteUIScript::Created() {
  // Both sources are public and are set here, so a replacement has to be assigned after creation
  // or it is overwritten.
  getBanners = [] { return PromoteManager::Instance()->GetBanners(); };
  getTables = [] { return PromoteManager::Instance()->GetTables(); };
  mMoreGameButtonPrefab = Template<MoreGameButtonScript>::Find(ENTRY_TEMPLATE);
  if (const Ref<CanvasScaling> scaler = GetComponent<CanvasScaling>()) {
    // Chosen once, at creation: 0 for a landscape screen, 1 for a portrait or square one.
    scaler->match = Screen::Width() > Screen::Height() ? 0 : 1;
  }
  bgPanel->Owner().SetActive(false);
  close->OnClick.Clear();
  close->OnClick.Add(this, [this] { StartRoutine(Closing()); });
  Mask->Owner().SetActive(false);
  // Refresh works on the second child's rectangle without testing it, so the page gives up here,
  // before the first Refresh, if there is none.
  if (Owner().ChildCount() < 2 || !Owner().Child(1).GetComponent<UiRect>()) {
    Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().name);
    Owner().Destroy();
    return;
  }
  Panel = Owner().Child(1).GetComponent<UiRect>();
  Refresh();
}

void PromoteUIScript::Update() {
  Refresh();
  // The timer runs from creation, whether or not the page is open. Until BuildBanners has set
  // mPageView, a turn that falls due only resets it.
  if (t > TURN_SECONDS) {
    t = 0;
    if (mPageView) mPageView->GotoPage((mPageView->currentPage() + 1) % (mPageView->totalPage() + 1), true);
  }
  t += Time::Delta();
}

void PromoteUIScript::Refresh() {
  Rect area = Screen::SafeArea();
  if (area == LastSafeArea) return;
  // The area is stored as the screen reported it, before the widening below; otherwise the
  // comparison above would fail in every frame with an axis switched off.
  LastSafeArea = area;
  const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
  if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};
  // Anchors are fractions of the screen: on one 2000 high, a safe area from y 100 to 1900 gives
  // 0.05 and 0.95.
  Panel->SetAnchors({area.min / screen, area.max / screen});
  Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Panel->Owner().name,
            area.min.x, area.min.y, area.Width(), area.Height(), screen.x, screen.y);
}

// Creates the button on first use and leaves it inactive, which OpenP1 relies on to tell whether
// it is already up. Null when the template was not found.
Ref<MoreGameButtonScript> PromoteUIScript::MoreGameButton() {
  if (!mMoreGameButton && mMoreGameButtonPrefab) {
    mMoreGameButton = mMoreGameButtonPrefab.Instantiate(Owner());
    mMoreGameButton->Owner().SetActive(false);
  }
  return mMoreGameButton;
}

void PromoteUIScript::OpenP1(bool chinese) {
  const Ref<MoreGameButtonScript> entry = MoreGameButton();
  if (!entry || entry->Owner().IsActiveSelf()) return;
  isChinese = chinese;
  entry->Show();
  Object& button = entry->Owner();
  button.SetParent(P2->Owner().Parent(), Keep::Local);
  button.SetLocalScale(1);
  button.GetOrAddComponent<UiRect>().FillParent();
  button.SetActive(true);
  // Assigned rather than added, so opening the entry again replaces the handler instead of
  // stacking a second one.
  entry->OnClick = [this] {
    if (IsDataValid()) {
      StartRoutine(Opening());
      MoreGameButton()->Hide();
    } else {
      // The link is copied into the callback, so following it does not depend on the button at
      // that moment.
      ParentControlManager::ShowBeforeLeaving(MoreGameButton()->Owner(), [url = MoreGameButton()->DefaultURL] {
        appshell::OVNative::Instance().OpenURL(url, false);
      });
    }
  };
  P2->Owner().SetActive(false);
  bgPanel->Owner().SetActive(false);
}

// Opens the page without loading the lists, so it shows what the last IsDataValid left. Without a
// callback, the one from an earlier call stays in force.
void PromoteUIScript::OnClickMoreGame(Callback onClickClose) {
  StartRoutine(Opening());
  if (onClickClose) mOnClickClose = std::move(onClickClose);
}

// Refills the lists that BuildBanners and BuildTables read, so it has to run before Opening
// reaches them. Three banners with pictures but no row with an icon still give false.
bool PromoteUIScript::IsDataValid() {
  _banners = getBanners ? getBanners() : std::vector<DisplayModel>();
  _tables = getTables ? getTables() : std::vector<DisplayModel>();
  std::erase_if(_banners, [](const DisplayModel& dm) { return !dm.banner; });
  std::erase_if(_tables, [](const DisplayModel& dm) { return !dm.icon; });
  return !_banners.empty() && !_tables.empty();
}

void PromoteUIScript::CloseAll() {
  StartRoutine(Closing());
  if (const Ref<MoreGameButtonScript> entry = MoreGameButton()) entry->Hide();
}

Routine PromoteUIScript::Opening() {
  Mask->Owner().SetActive(true);
  P2->Owner().SetActive(false);
  // The background is still hidden while it fades in, so it appears all at once when the fade is over.
  co_await Tween::Fade(bgPanel->GetComponent<Graphic>(), 1, FADE_SECONDS);
  bgPanel->Owner().SetActive(true);
  // Placed below the screen while still inactive, so the page is not seen at its old position
  // before the slide.
  P2->SetAnchoredPosition(HIDDEN_PAGE);
  P2->Owner().SetActive(true);
  co_await Tween::MoveAnchored(P2, Vec2(0), SLIDE_SECONDS).Ease(Ease::OutCubic);
  Mask->Owner().SetActive(false);
  // The order matters: BuildTables places the table by the bannerHeight that BuildBanners sets,
  // and the root's height needs both. With a page 540 wide and three rows, that is 200 + 300 =
  // 500.
  BuildBanners();
  BuildTables();
  root->SetHeight(bannerHeight + tableRoot->Height());
  co_await NextFrame();
}

Routine PromoteUIScript::Closing() {
  if (const Ref<SoundSource> source = GetComponent<SoundSource>(); source && closeSound) source->PlayOver(closeSound);
  Mask->Owner().SetActive(true);
  co_await Tween::MoveAnchored(P2, HIDDEN_PAGE, SLIDE_SECONDS).Ease(Ease::InCubic);
  P2->Owner().SetActive(false);
  co_await Tween::Fade(bgPanel->GetComponent<Graphic>(), 0, FADE_SECONDS);
  bgPanel->Owner().SetActive(false);
  Mask->Owner().SetActive(false);
  // Called last, when page and background are both hidden. The callback is kept, so later closings
  // call it too.
  if (mOnClickClose) mOnClickClose();
  co_await NextFrame();
}

// Lays the banners side by side, each as wide as the page. At a width of 540, three banners make a
// strip 1620 by 200, and the third stands at x 1080.
void PromoteUIScript::BuildBanners() {
  const float width = P2->Width();
  bannerHeight = width / BANNER_ASPECT;
  bannerRoot->SetSize({width * static_cast<float>(_banners.size()), bannerHeight});
  bannerView->SetHeight(bannerHeight);
  mPageView = bannerView->GetComponent<PageView>();
  DestroyChildren(*bannerRoot);
  const auto banner = Template<BannerItemScript>::Find(BANNER_TEMPLATE);
  for (int i = 0; i < std::ssize(_banners); ++i) {
    const Ref<BannerItemScript> item = banner.Instantiate(bannerRoot->Owner());
    item->Owner().SetLocalScale(1);
    item->Setup(_banners[i], i);
    const Ref<UiRect> rect = item->GetComponent<UiRect>();
    rect->SetSize({width, bannerHeight});
    rect->SetAnchoredPosition({width * static_cast<float>(i), 0});
  }
}

// Stacks the rows downwards from the banner's lower edge, so offsets are negative: the third row
// stands at y -200 within the table.
void PromoteUIScript::BuildTables() {
  const float width = P2->Width();
  tableRoot->SetSize({width, ROW_HEIGHT * static_cast<float>(_tables.size())});
  tableRoot->SetAnchoredPosition({0, -bannerHeight});
  DestroyChildren(*tableRoot);
  const auto row = Template<TableItemScript>::Find(TABLE_TEMPLATE);
  for (int i = 0; i < std::ssize(_tables); ++i) {
    const Ref<TableItemScript> item = row.Instantiate(tableRoot->Owner());
    item->Owner().SetLocalScale(1);
    item->Setup(_tables[i], i);
    const Ref<UiRect> rect = item->GetComponent<UiRect>();
    rect->SetSize({width, ROW_HEIGHT});
    rect->SetAnchoredPosition({0, -ROW_HEIGHT * static_cast<float>(i)});
  }
}

}  // namespace commonui
