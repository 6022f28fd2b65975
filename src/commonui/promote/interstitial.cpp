/*
 * Gives the offer panels their common link to the bridge and the promotion client. Messages and
 * store links go out through OVNative, while reports and picture caching go through
 * PromoteManager, which is looked up at each use. No offer is remembered between calls: the model
 * or image comes in as an argument.
 */
#include "commonui/promote/interstitial.h"

#include "appshell/bridge/ov_native.h"
#include "commonui/images/web_image.h"
#include "commonui/promote/display_interstitial_model.h"
#include "commonui/promote/promote_manager.h"

namespace commonui {
namespace {

/// Where the panels' reports say they come from.
constexpr const char* AD_SOURCE = "inner";
constexpr const char* AD_SHOW_TYPE = "inter";
constexpr const char* AD_LOCATION = "inner";

}  // namespace

void Interstitial::Send(int action) {
  constexpr std::string_view separator = appshell::OVNative::ACTION_MESSAGE_SEPARATOR;
  // For CLOSE the parts are 0, crosspromote and 120, with the separator between them.
  appshell::OVNative::Instance().Native_Callback(fmt::format("0{0}crosspromote{0}{1}", separator, action));
}

void Interstitial::Report(const DisplayInterstitialModel& model, std::string_view actionType, bool withVideo) {
  // The picture's id and name go out in either case; withVideo decides just the two video fields.
  PromoteManager::Instance()->ReportAd(model.packageName, std::string(actionType), model.pictureId, AD_SOURCE,
                                       AD_SHOW_TYPE, AD_LOCATION, "", withVideo ? model.videoName : "",
                                       withVideo ? model.videoId : "", model.pictureName);
}

void Interstitial::ShowPicture(WebImage& image, const std::string& url) {
  image.fetchImageAction = [](const std::string& address) { return PromoteManager::Instance()->GetTexture(address); };
  image.cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& address, bool dispose) {
    PromoteManager::Instance()->OnTextureFetched(std::move(texture), address, dispose);
  };
  image.url = url;
}

void Interstitial::OpenLink(const DisplayInterstitialModel& model) {
  Log::Info("OpenURL:<color=blue>{}</color>", model.appLink);
  appshell::OVNative::Instance().OpenURL(model.appLink, false);
}

}  // namespace commonui
