/*
 * Binds the names used in an island's scene to the members of JumperSettings. All of them are
 * optional, so an absent one leaves the default from the header, which for the distances tells the
 * platform maker to keep its own value: without jumpHeight the setting stays 0, and
 * m_platformOffset is not replaced. Jumper describes this struct as a base, so these fields sit
 * beside its own.
 */
#include "minigames/jumper/jumper_data.h"

namespace minigames {

void JumperSettings::Describe(Fields<JumperSettings>& fields) {
  fields.Optional("platformSpawnDirection", &JumperSettings::platformSpawnDirection);
  fields.Optional("platformsCanFall", &JumperSettings::platformsCanFall);
  fields.Optional("finalPlatformOffset", &JumperSettings::finalPlatformOffset);
  fields.Optional("rescueObjectPlaceOffset", &JumperSettings::rescueObjectPlaceOffset);
  fields.Optional("jumpHeight", &JumperSettings::jumpHeight);
  fields.Optional("platformDistanceFromCenter", &JumperSettings::platformDistanceFromCenter);
  fields.Optional("startDistanceToPlatform", &JumperSettings::startDistanceToPlatform);
  fields.Optional("finishDistanceFromLastPlatform", &JumperSettings::finishDistanceFromLastPlatform);
  fields.Optional("endingAnimDuration", &JumperSettings::endingAnimDuration);
  fields.Optional("endingZoomValue", &JumperSettings::endingZoomValue);
  fields.Optional("rescueObject", &JumperSettings::rescueObject);
  fields.Optional("background", &JumperSettings::background);
  fields.Optional("stem", &JumperSettings::stem);
  fields.Optional("start", &JumperSettings::start);
  fields.Optional("finish", &JumperSettings::finish);
  fields.Optional("stemEndcap1", &JumperSettings::stemEndcap1);
  fields.Optional("stemEndcap2", &JumperSettings::stemEndcap2);
  // The pair replaces the scene's platforms only when both are set, though platform1 alone still
  // serves as the final platform.
  fields.Optional("platform1", &JumperSettings::platform1);
  fields.Optional("platform2", &JumperSettings::platform2);
  fields.Optional("shardPrefab", &JumperSettings::shardPrefab);
  fields.Optional("decorations", &JumperSettings::decorations);
}

}  // namespace minigames
