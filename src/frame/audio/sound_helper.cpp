/*
 * Turns a bare name into a content path and hands it to the AudioManager instance, which must
 * exist by then. The manager applies the player's switches.
 */
#include "frame/audio/sound_helper.h"

#include "frame/audio/audio_manager.h"

namespace brisvane {
namespace {

std::string PathOf(std::string_view name) { return fmt::format("Sound/{}", name); }

}  // namespace

void SoundHelper::PlaySound(std::string_view name, float volume) {
  AudioManager::Instance->PlaySoundEffect(PathOf(name), volume);
}

void SoundHelper::PlaySoundAuxiliary(std::string_view name, float volume) {
  AudioManager::Instance->PlaySoundAuxiliary(PathOf(name), volume);
}

void SoundHelper::ChangeBackgroundMusic(std::string_view name, float volume, bool isFadeIn) {
  AudioClip clip;
  // The cache is searched by bare name, the load goes by path. Passing a clip on picks the
  // overload that does not load again.
  if (!AudioManager::Instance->TryGetCacheAudioClip(name, clip)) clip = AudioClip::Load(PathOf(name));
  AudioManager::Instance->PlayBackgroundMusic(std::move(clip), volume, isFadeIn);
}

void SoundHelper::CrossChangeBackgroundMusic(std::string_view name, float volume, float mainFadeTime,
                                             float auxiliaryFadeTime) {
  // Goes by path, without a look in the cache.
  AudioManager::Instance->CrossChangeBackgroundMusic(PathOf(name), volume, mainFadeTime, auxiliaryFadeTime);
}

}  // namespace brisvane
