#pragma once

#include <functional>
#include <vector>

#include "commonui/common.h"
#include "commonui/promote/display_model.h"
#include "engine/audio/sound_clip.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace commonui {

class MoreGameButtonScript;
class PageView;

/// The promotion page: a strip of wide banners that turns by itself every 3 s and a table of our other games below
/// it, each of which opens its store page. An entry button brings it up from below over a darkened screen, and its
/// close control takes it away again. Its second child is kept within the screen's safe area.
class PromoteUIScript final : public Component {
 public:
  static void Describe(Fields<PromoteUIScript>& fields);

  static constexpr float TURN_SECONDS = 3;
  /// A banner's width over its height, and a line's height.
  static constexpr float BANNER_ASPECT = 2.7f;
  static constexpr float ROW_HEIGHT = 100;

  /// Shows the entry button over the page's area; a tap on it opens the page, or the button's link while there is
  /// nothing to show.
  void OpenP1(bool isChinese);
  void OnClickMoreGame(Callback onClickClose = nullptr);
  /// Keeps only the games whose pictures have come; true when a banner and a line are left.
  bool IsDataValid();
  void CloseAll();
  /// Empty by design: the page opens no offer of its own.
  void OpenInterstitial() {}

  Ref<MoreGameButtonScript> MoreGameButton();
  const Template<MoreGameButtonScript>& MoreGameButtonPrefab() const { return mMoreGameButtonPrefab; }
  Ref<PageView> BannerPages() const { return mPageView; }

  std::function<std::vector<DisplayModel>()> getBanners;
  std::function<std::vector<DisplayModel>()> getTables;

 private:
  void Created() override;
  void Update() override;
  void Refresh();
  Routine Opening();
  Routine Closing();
  void BuildBanners();
  void BuildTables();

  Ref<MoreGameButtonScript> mMoreGameButton;
  Ref<UiRect> P2;
  Ref<UiRect> Mask;
  Ref<UiRect> root;
  Ref<UiRect> bannerRoot;
  Ref<UiRect> tableRoot;
  Ref<UiRect> bannerView;
  Ref<UiRect> bgPanel;
  Ref<Button> close;
  SoundClip closeSound;
  Ref<UiRect> Panel;
  Rect LastSafeArea{Vec2(0), Vec2(0)};
  bool ConformX = true;
  bool ConformY = true;
  float bannerHeight = 0;
  Ref<PageView> mPageView;
  bool isChinese = false;
  Template<MoreGameButtonScript> mMoreGameButtonPrefab;
  Callback mOnClickClose;
  float t = 0;
  std::vector<DisplayModel> _banners;
  std::vector<DisplayModel> _tables;
};

}  // namespace commonui
