/*
 * Finds a sound by name among the child `Sound` nodes and has the platform's audio output play or
 * stop its clip. The list is filled and the clips are loaded in `OnCreated`, so a lookup before
 * that finds nothing.
 */
#include "framework/services/AudioManager.h"

#include "framework/player/GameOptions.h"
#include "framework/utility/ListExtensions.h"
#include "platform/PlatformServices.h"

namespace {

constexpr double FullVolumeDecibels = 0;
// Decibels are logarithmic: 0 leaves the level as it is, and -80 scales the amplitude by
// 10^(-80/20), one ten-thousandth.
constexpr double SilenceDecibels = -80;

IAudioOutput& Output() { return *PlatformServices::Current().audio; }

} // namespace

void AudioManager::PlaySound(SoundName soundName) const {
    if (const Sound* sound = AudibleSound(soundName)) Output().Play(sound->clip);
}

void AudioManager::StopSound(SoundName soundName) const {
    if (const Sound* sound = AudibleSound(soundName)) Output().Stop(sound->clip);
}

void AudioManager::UpdateAudioMixerVolume(bool trueState) {
    Output().SetMixerVolume(trueState ? FullVolumeDecibels : SilenceDecibels);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    sounds = findChildren<Sound*>();
    for (const Sound* sound : sounds) Output().Load(sound->clip, sound->volume);
}

const Sound* AudioManager::AudibleSound(SoundName soundName) const {
    // Without a `GameOptions` instance, sound counts as switched on.
    if (GameOptions::Exists() && !GameOptions::IsOptionEnabled(Option::Sound)) return nullptr;
    // If two children share a name the first one is used; a name without a child gives null, which
    // the callers skip.
    return ListExtensions::FirstWith(sounds, &Sound::soundName, soundName);
}

void GiveTouchFeedback(SoundName soundName) {
    AudioManager::Instance().PlaySound(soundName);
    GameOptions::Vibrate(1);
}
