/*
 * Finds the clip of a sound: the type of the enumeration selects the ClipOf overload and with it
 * the table, which LookUp then searches.
 */
#include "core/sound/sound_settings.h"

namespace core {
namespace {

// A missing sound gives an empty clip, which SoundInterface tests for. The search uses find
// because operator[] would insert the missing key and can't be called on a const map.
template <class Sound>
SoundClip LookUp(const std::map<Sound, SoundClip>& clips, Sound sound) {
  const auto found = clips.find(sound);
  return found == clips.end() ? SoundClip() : found->second;
}

}  // namespace

// A new table needs a line here as well as its own ClipOf, or the asset can't fill it.
void SoundSettings::Describe(Fields<SoundSettings>& fields) {
  fields.Optional("music", &SoundSettings::music);
  fields.Optional("popularActionSounds", &SoundSettings::popularActionSounds);
  fields.Optional("activities", &SoundSettings::activities);
  fields.Optional("minigames", &SoundSettings::minigames);
  fields.Optional("voices", &SoundSettings::voices);
  fields.Optional("uiSounds", &SoundSettings::uiSounds);
}

SoundClip SoundSettings::ClipOf(BackgroundMusic sound) const { return LookUp(music, sound); }
SoundClip SoundSettings::ClipOf(ActionSounds sound) const { return LookUp(popularActionSounds, sound); }
SoundClip SoundSettings::ClipOf(ActivitySounds sound) const { return LookUp(activities, sound); }
SoundClip SoundSettings::ClipOf(MinigameSounds sound) const { return LookUp(minigames, sound); }
SoundClip SoundSettings::ClipOf(VoiceSounds sound) const { return LookUp(voices, sound); }
SoundClip SoundSettings::ClipOf(UISounds sound) const { return LookUp(uiSounds, sound); }

}  // namespace core
