/*
 * Keeps a promoted game's icon on an object and turns taps on it into the more-games dialog.
 * Opening makes sure there is a WebImage, sets the first icon and hooks the pointer events; Update
 * then changes the icon and lifts the tap lock on fixed frames. A tap passes through OnPointerUp
 * and ParentControlManager before OnMoreGameClicked opens the dialog. Offers come from
 * PromoteManager, and while there is none the icon stays as it is.
 */
#include "commonui/promote/embeded_more_game_script.h"

#include "appshell/bridge/ov_native.h"
#include "baselib/events/event_trigger_listener.h"
#include "baselib/helpers/extensions.h"
#include "commonui/images/web_image.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/promote/more_game_big_button.h"
#include "commonui/promote/promote_manager.h"
#include "commonui/text/i18n.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_corners.h"

namespace commonui {
namespace {

constexpr const char* MARKER_NAME = "AdCornerMark";
constexpr const char* AD_MARK = "ad";
constexpr int AD_MARK_RADIUS = 15;
constexpr const char* CLICK_SOUND = "button";

template <class T>
std::vector<Ref<T>> FullyVisible(Ref<Camera> camera) {
  std::vector<Ref<T>> visible;
  // The main camera stands in for a null one; with neither, the result is empty.
  if (!camera) camera = Camera::Main();
  if (!camera) return visible;
  for (const Ref<T>& found : Scenes::FindComponents<T>()) {
    // A component whose object has no UiRect can't be measured and is left out.
    if (const Ref<UiRect> rect = found->template GetComponent<UiRect>();
        rect && baselib::Extensions::IsFullyVisibleFrom(*rect, *camera)) {
      visible.push_back(found);
    }
  }
  return visible;
}

}  // namespace

void EmbededMoreGameScript::Describe(Fields<EmbededMoreGameScript>& fields) {
  fields.Optional("isEmbedded", &EmbededMoreGameScript::isEmbedded);
  fields.Optional("MoreGameType", &EmbededMoreGameScript::moreGameType);
  fields.Optional("IsShowAdCornerMark", &EmbededMoreGameScript::IsShowAdCornerMark);
  fields.Optional("CornerSizeScale", &EmbededMoreGameScript::CornerSizeScale);
}

// Finds the image on first use and retries on later calls while there is none, so callers must
// allow for null. The same object also serves as _RoundScript, through which the corner radius is
// set.
Ref<WebImage> EmbededMoreGameScript::mRawImage() {
  if (!_rawImage) _rawImage = GetComponent<WebImage>();
  if (!_RoundScript) _RoundScript = _rawImage;
  // A cache action set by someone else is kept. The client is looked up when the action runs, not
  // captured, so a picture arriving while there is no client is simply not cached.
  if (_rawImage && !_rawImage->cacheImageAction) {
    _rawImage->cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
      if (const Ref<PromoteManager> client = PromoteManager::Instance()) {
        client->OnTextureFetched(std::move(texture), url, dispose);
      }
    };
  }
  return _rawImage;
}

SoundSource& EmbededMoreGameScript::audioSource() { return Owner().GetOrAddComponent<SoundSource>(); }

void EmbededMoreGameScript::Started() { StartRoutine(Opening()); }

Routine EmbededMoreGameScript::Opening() {
  if (!GetComponent<WebImage>()) {
    // A plain TextureImage is destroyed first, and a frame passes before the WebImage is added in
    // its place.
    if (const Ref<TextureImage> plain = GetComponent<TextureImage>()) plain->DestroyNow();
    co_await NextFrame();
    Owner().AddComponent<WebImage>();
    if (!mRawImage()) co_await NextFrame();
  }
  SetGameIcon();
  appshell::OVNative::Instance().ReportMoreGameShow(std::string(NameOf(moreGameType)));
  baselib::EventTriggerListener& listener = baselib::EventTriggerListener::Get(Owner());
  // Each handler is removed before it is added, so running this again on the same object doesn't
  // make one tap count twice.
  listener.OnUp.Remove(this, &EmbededMoreGameScript::OnPointerUp);
  listener.OnUp.Add(this, &EmbededMoreGameScript::OnPointerUp);
  listener.OnBeginDragging.Remove(this, &EmbededMoreGameScript::OnBeginDrag);
  listener.OnBeginDragging.Add(this, &EmbededMoreGameScript::OnBeginDrag);
  if (IsShowAdCornerMark) SetCornerMark(AD_MARK, AD_MARK_RADIUS);
}

void EmbededMoreGameScript::Update() {
  const std::int64_t frame = Time::Frame();
  // The lock follows the global frame count, not the time since the tap. After a tap at frame 130
  // or at frame 175, the next one counts from frame 180, so the wait is at most 60 frames.
  if (frame % TAP_FRAMES == 0) isClickable = true;
  // Icons share this frame count, so they change together, at frames 600, 1200 and so on. Calling
  // mRawImage here also picks up an image that was added late.
  if (frame % ICON_FRAMES == 0 && mRawImage() && PromoteManager::Instance()) SetGameIcon();
}

void EmbededMoreGameScript::OnBeginDrag(Object& /*go*/, const Pointer& /*pointer*/) { isDragged = true; }

void EmbededMoreGameScript::OnPointerUp(Object& /*go*/, const Pointer& /*pointer*/) {
  // The release that ends a drag only clears the flag, so dragging a list by its icon opens
  // nothing.
  if (isDragged) {
    isDragged = false;
    return;
  }
  if (!isClickable) return;
  PlayClickSound();
  ParentControlManager::ShowBeforeLeaving(Owner(), Bind(this, &EmbededMoreGameScript::OnMoreGameClicked));
  // Further taps are ignored until Update lifts the lock, so a quick double tap doesn't ask twice.
  isClickable = false;
}

void EmbededMoreGameScript::OnMoreGameClicked() {
  appshell::OVNative& native = appshell::OVNative::Instance();
  native.ShowMoreGameDialog("", "");
  // The dialog opens in any case, but the click is reported only once the client's entry data is
  // ready.
  if (const Ref<PromoteManager> client = PromoteManager::Instance(); client && client->IsEntryDataReady()) {
    native.ReportMoreGameClick(std::string(NameOf(moreGameType)));
  }
}

void EmbededMoreGameScript::SetGameIcon() {
  const Ref<PromoteManager> client = PromoteManager::Instance();
  if (!client) return;
  const DisplayModel dm = client->GetRandomIcon(true);
  if (const Ref<WebImage> image = mRawImage()) {
    // A picture already loaded is used directly; otherwise the image is given the address instead.
    if (dm.icon) {
      image->texture = dm.icon;
    } else {
      image->url = dm.iconUrl;
    }
  }
  if (IsShowAdCornerMark && dm.markType == AD_MARK) SetCornerMark(AD_MARK, AD_MARK_RADIUS);
  if (_RoundScript) _RoundScript->Radius = static_cast<float>(dm.roundAngle);
  if (dm.link.empty()) {
    PromoteManager::Log("MoreGame Internal open default: " + mCurrentUrl);
  } else {
    // Prints the new link followed by the previous one, so the assignment has to come after it. An
    // offer without a link leaves mCurrentUrl unchanged.
    PromoteManager::Log("MoreGame Internal open: " + dm.link + mCurrentUrl);
    mCurrentUrl = dm.link;
  }
}

void EmbededMoreGameScript::SetCornerMark(const std::string& markType, int roundAngle) {
  const Ref<WebImage> icon = mRawImage();
  // The marker is created once, as a child of the icon, and later calls only update its picture,
  // place and size.
  if (!mMarker) {
    if (!icon) {
      PromoteManager::LogError("No find ad conrner mark resource!");
      return;
    }
    Object& marker = Object::Create(MARKER_NAME, icon->Owner());
    mMarker = marker.AddComponent<Image>();
    mMarker->catchesPointer = false;
    // With the pivot at its lower left corner, the mark grows up and to the right from the
    // position set below.
    mMarker->GetRect().SetPivot({0, 0});
    marker.SetLocalScale(1);
    marker.SetLocalRotation(Quat(1, 0, 0, 0));
  }
  const std::string name = markType + (I18N::isChinese() ? "cn" : "");
  if (!mMarker->picture || mMarker->picture.Name() != markType) {
    mMarker->picture = Picture::Find(name);
    mMarker->SetNativeSize();
  }
  const Vec2 iconSize = icon->GetRect().Size();
  UiRect& rect = mMarker->GetRect();
  // Half the icon's size back from its centre is its lower left corner: for an icon of 200 by 100
  // that is (-100, -50).
  rect.Owner().SetLocalPosition(Vec3(-iconSize.x / 2, -iconSize.y / 2, 0));
  // Without a picture the ratio falls back to 1, which makes the mark square.
  const Vec2 markSize = mMarker->picture ? mMarker->picture.Size() : Vec2(1);
  const float width = iconSize.x * CornerSizeScale;
  // The height keeps the picture's proportions. An icon 200 wide at scale 0.3 gives a width of 60,
  // and an 80 by 40 picture then a height of 30. The lower bound prevents a division by zero for a
  // picture without width.
  rect.SetSize({width, width * markSize.y / std::max(markSize.x, 1e-3f)});
  RoundedCorners& corners = rect.Owner().GetOrAddComponent<RoundedCorners>();
  // Only one corner is rounded; the other three stay square.
  corners.radii = Vec4(0, 0, 0, static_cast<float>(roundAngle));
}

void EmbededMoreGameScript::PlayClickSound() {
  SoundSource& source = audioSource();
  source.SetClip(SoundClip::Find(CLICK_SOUND));
  source.Play();
}

std::vector<Ref<EmbededMoreGameScript>> EmbededMoreGameScript::GetAllVisibleScripts(Ref<Camera> camera) {
  std::vector<Ref<EmbededMoreGameScript>> visible = FullyVisible<EmbededMoreGameScript>(camera);
  // Icons flagged as embedded are dropped after the visibility test, so only standalone ones are
  // returned.
  std::erase_if(visible, [](const Ref<EmbededMoreGameScript>& script) { return script->isEmbedded; });
  return visible;
}

std::vector<Ref<MoreGameBigButton>> EmbededMoreGameScript::GetAllVisibleBigMoreGame(Ref<Camera> camera) {
  return FullyVisible<MoreGameBigButton>(camera);
}

}  // namespace commonui
