/*
 * Ties the members of the promotion requests and answers to their names in JSON, and reads an
 * interstitial offer out of parsed JSON. Each Describe pairs a member with its wire name, so
 * renaming a member leaves the message unchanged as long as the string here stays the same. The
 * offer is filled by hand instead, since which materials it takes depends on its own kind.
 */
#include "commonui/promote/wire/interstitial_data_model.h"
#include "commonui/promote/wire/interstitial_request_model.h"
#include "commonui/promote/wire/more_game_entry_data_request_model.h"
#include "commonui/promote/wire/more_game_entry_data_response_model.h"
#include "commonui/promote/wire/report_request_model.h"
#include "engine/storage/format_error.h"

namespace commonui {

// Each member is optional, so an entry that lacks one, say "roundAngle", still reads and keeps the
// default, here 0.
void MoreGameEntryData::Describe(Fields<MoreGameEntryData>& fields) {
  fields.Optional("markType", &MoreGameEntryData::markType);
  fields.Optional("roundAngle", &MoreGameEntryData::roundAngle);
  fields.Optional("highIconUrl", &MoreGameEntryData::highIconUrl);
  fields.Optional("lowIconUrl", &MoreGameEntryData::lowIconUrl);
  fields.Optional("appLaunchUrl", &MoreGameEntryData::appLaunchUrl);
  fields.Optional("appName", &MoreGameEntryData::appName);
}

void MoreGameEntryDataList::Describe(Fields<MoreGameEntryDataList>& fields) {
  fields.Optional("appInfo", &MoreGameEntryDataList::appInfo);
}

void MoreGameEntryDataRequestModel::Describe(Fields<MoreGameEntryDataRequestModel>& fields) {
  fields.Optional("channel", &MoreGameEntryDataRequestModel::channel);
  fields.Optional("appId", &MoreGameEntryDataRequestModel::appId);
  fields.Optional("language", &MoreGameEntryDataRequestModel::language);
}

// An answer of {} reads as act 0, which is ACT_DISABLED, with an empty list. {"act": 1} alone
// reads as ACT_LIST, again with an empty list, so ACT_LIST does not promise entries.
void MoreGameEntryDataResponseModel::Describe(Fields<MoreGameEntryDataResponseModel>& fields) {
  fields.Optional("act", &MoreGameEntryDataResponseModel::act);
  fields.Optional("data", &MoreGameEntryDataResponseModel::data);
}

void InterstitialRequestModel::Describe(Fields<InterstitialRequestModel>& fields) {
  fields.Optional("appId", &InterstitialRequestModel::appId);
  fields.Optional("channel", &InterstitialRequestModel::channel);
  fields.Optional("deviceType", &InterstitialRequestModel::deviceType);
  fields.Optional("landOrPort", &InterstitialRequestModel::landOrPort);
  fields.Optional("language", &InterstitialRequestModel::language);
  fields.Optional("udid", &InterstitialRequestModel::udid);
  // Text on the wire, although it holds a count of milliseconds.
  fields.Optional("launchTime", &InterstitialRequestModel::launchTime);
  fields.Optional("installList", &InterstitialRequestModel::installList);
}

// Every member is a string, so ids and times travel as text.
void ReportRequestModel::Describe(Fields<ReportRequestModel>& fields) {
  fields.Optional("udid", &ReportRequestModel::udid);
  fields.Optional("appId", &ReportRequestModel::appId);
  fields.Optional("promoteAppId", &ReportRequestModel::promoteAppId);
  fields.Optional("deviceType", &ReportRequestModel::deviceType);
  fields.Optional("channel", &ReportRequestModel::channel);
  fields.Optional("version", &ReportRequestModel::version);
  fields.Optional("actionType", &ReportRequestModel::actionType);
  fields.Optional("adSource", &ReportRequestModel::adSource);
  fields.Optional("adShowType", &ReportRequestModel::adShowType);
  fields.Optional("entranceSource", &ReportRequestModel::entranceSource);
  fields.Optional("pictureId", &ReportRequestModel::pictureId);
  fields.Optional("videoName", &ReportRequestModel::videoName);
  fields.Optional("videoId", &ReportRequestModel::videoId);
  fields.Optional("pictureName", &ReportRequestModel::pictureName);
  fields.Optional("adLocation", &ReportRequestModel::adLocation);
  fields.Optional("localTime", &ReportRequestModel::localTime);
  fields.Optional("localTimeZone", &ReportRequestModel::localTimeZone);
}

// Names no member, so nothing is taken from the answer whatever it holds.
void ReportResponseModel::Describe(Fields<ReportResponseModel>&) {}

// The plain members come first, because IsPicture() and IsVideo() are asked of the offer being
// filled and can only go by what it already holds. An offer that is neither keeps both materials
// as constructed, and its "materials" are not looked at.
InterstitialDataModel InterstitialDataModel::Read(const Json& data) {
  const auto text = [](const Json& object, std::string_view key) { return object[key].AsText(); };
  InterstitialDataModel offer;
  offer.appLink = text(data, "appLink");
  offer.appName = text(data, "appName");
  offer.appId = text(data, "appId");
  offer.materialType = text(data, "materialType");
  offer.linkType = text(data, "linkType");
  offer.appLaunchUrl = text(data, "appLaunchUrl");
  offer.videoJumpDelay = static_cast<float>(data["videoJumpDelay"].AsNumber());
  offer.isVideoSkip = data["isVideoSkip"].AsBool();
  // Find gives null when there is no icon, and the offer's icon then keeps its default.
  if (const Json* icon = data.Find("icon")) offer.icon = icon->AsText();
  if (offer.IsPicture()) {
    const Json& materials = data["materials"];
    offer.materialsPic = PicMaterialModel{.pic = text(materials, "pic")};
  } else if (offer.IsVideo()) {
    // A video takes four texts where a picture takes one; its "pic" goes into materialsVid, not
    // materialsPic.
    const Json& materials = data["materials"];
    offer.materialsVid = VidMaterialModel{.vid = text(materials, "vid"),
                                          .name = text(materials, "name"),
                                          .pic = text(materials, "pic"),
                                          .desc = text(materials, "desc")};
  }
  return offer;
}

}  // namespace commonui
