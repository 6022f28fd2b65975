/*
 * Holds one table of clips per enumeration of sounds, filled from a data asset by way of Describe.
 * Since the enumerations are separate types, a sound can't be looked up in the wrong table.
 */
#pragma once

#include <map>

#include "core/common.h"
#include "core/sound/sounds.h"
#include "engine/audio/sound_clip.h"

namespace core {

using MusicDictionary = std::map<BackgroundMusic, SoundClip>;
using ActionSoundsDictionary = std::map<ActionSounds, SoundClip>;
using ActivitySoundsDictionary = std::map<ActivitySounds, SoundClip>;
using MinigameSoundsDictionary = std::map<MinigameSounds, SoundClip>;
using VoiceSoundsDictionary = std::map<VoiceSounds, SoundClip>;
using UISoundsDictionary = std::map<UISounds, SoundClip>;

/// The data asset that gives each of the game's sounds its clip.
struct SoundSettings {
  // SoundInterface loads this asset each time an instance is created.
  static constexpr std::string_view DEFAULT_ASSET = "Audio/DefaultAudioSettings";
  static void Describe(Fields<SoundSettings>& fields);

  /// Empty for a sound that is left out.
  SoundClip ClipOf(BackgroundMusic sound) const;
  SoundClip ClipOf(ActionSounds sound) const;
  SoundClip ClipOf(ActivitySounds sound) const;
  SoundClip ClipOf(MinigameSounds sound) const;
  SoundClip ClipOf(VoiceSounds sound) const;
  SoundClip ClipOf(UISounds sound) const;

  // PlayMusic logs an error for a track missing here, while effects missing from the tables below
  // are skipped silently.
  MusicDictionary music;
  ActionSoundsDictionary popularActionSounds;
  ActivitySoundsDictionary activities;
  MinigameSoundsDictionary minigames;
  VoiceSoundsDictionary voices;
  UISoundsDictionary uiSounds;
};

}  // namespace core
