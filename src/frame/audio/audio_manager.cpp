/*
 * Applies the player's sound and music switches to playback. Effects requested by path are dropped
 * while sound is off, whereas music is started regardless and only muted. Music calls set the
 * fader's soundVolume before asking it to play or fade, because the fader reads its target from
 * there.
 */
#include "frame/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "frame/audio/button_sounds.h"
#include "frame/game_hooks.h"

namespace brisvane {

REGISTER_COMPONENT(AudioManager);

namespace {

void PlayIfSoundOn(AudioSource& source, std::string_view path, float volume) {
  if (!GameHooks::Get().isSoundOn()) return;
  source.SetVolume(volume);
  source.PlayOneShot(AudioClip::Load(path));
}

}  // namespace

void AudioManager::Configure(const Json& settings) {
  for (const std::string& path : settings["cacheAudioClips"].AsStrings())
    cacheAudioClips.push_back(AudioClip::Load(path));
}

void AudioManager::Created() {
  // The base sets Instance, through which SoundHelper reaches this object.
  MonoSingleton::Created();
  backgroundMusic = Find<AudioFader>("");
  SoundButtonClicks(*this);
}

void AudioManager::PlaySoundEffect(std::string_view path, float volume) {
  PlayIfSoundOn(soundEffect, path, volume);
}
void AudioManager::PlaySoundAuxiliary(std::string_view path, float volume) {
  PlayIfSoundOn(soundAuxiliary, path, volume);
}
void AudioManager::MuteSound(bool muted) { Audio::SetListenerVolume(muted ? 0 : 1); }

void AudioManager::PlayBackgroundMusic(std::string_view path, float soundValue, bool isFadeIn) {
  PlayBackgroundMusic(AudioClip::Load(path), soundValue, isFadeIn);
}

void AudioManager::PlayBackgroundMusic(AudioClip clip, float soundValue, bool isFadeIn) {
  MuteBackgroundMusic(!GameHooks::Get().isMusicOn());
  backgroundMusic->soundVolume = soundValue;
  if (isFadeIn) {
    backgroundMusic->FadeByClip(std::move(clip), AudioFader::defaultFadeTime, Ease::Linear);
  } else {
    backgroundMusic->PlayWithoutFade(std::move(clip));
  }
}

void AudioManager::CrossChangeBackgroundMusic(std::string_view path, float soundValue, float mainFadeTime,
                                              float auxiliaryFadeTime) {
  backgroundMusic->soundVolume = soundValue;
  backgroundMusic->CrossFade(AudioClip::Load(path), mainFadeTime, auxiliaryFadeTime, Ease::Linear,
                             Ease::Linear);
  // Comes after the cross-fade, since that swaps the sources and the mute applies to whichever is
  // main now. Set earlier, it would land on the outgoing track.
  MuteBackgroundMusic(!GameHooks::Get().isMusicOn());
}

void AudioManager::BackgroundMusicFadeDown(float volume) {
  FadeBackgroundMusic(volume, AudioFader::defaultFadeTime);
}

void AudioManager::FadeBackgroundMusic(float volume, float seconds) {
  backgroundMusic->soundVolume = volume;
  backgroundMusic->FadeOnly(seconds, Ease::Linear);
}

void AudioManager::ResumeBackgroundMusic() {
  // With the music switch off, a paused track stays paused.
  if (GameHooks::Get().isMusicOn()) backgroundMusic->Resume();
}

bool AudioManager::TryGetCacheAudioClip(std::string_view name, AudioClip& clip) const {
  // The first match wins if two clips share a name. On a miss `clip` is left untouched, and the
  // false result tells the caller to load one itself.
  const auto found = std::ranges::find(cacheAudioClips, name, &AudioClip::Name);
  if (found != cacheAudioClips.end()) clip = *found;
  return found != cacheAudioClips.end();
}

}  // namespace brisvane
