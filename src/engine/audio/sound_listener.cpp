/*
 * Keeps the enabled listeners in order of enabling, so that disabling the last one hands hearing
 * back to the one before.
 */
#include "engine/audio/sound_listener.h"

namespace engine {
namespace {

std::vector<Ref<SoundListener>> enabledListeners;

}  // namespace

Ref<SoundListener> SoundListener::Current() { return enabledListeners.empty() ? nullptr : enabledListeners.back(); }

void SoundListener::Enabled() { enabledListeners.emplace_back(this); }

void SoundListener::Disabled() { std::erase(enabledListeners, Ref(this)); }

}  // namespace engine
