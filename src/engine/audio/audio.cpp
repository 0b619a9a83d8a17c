#include "engine/audio/audio.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

// 23 ms: soon enough after a tap, and long enough to survive a busy machine.
constexpr Uint16 kBlockSamples = 1024;

// SDL's audio, up from the first opening to the end of the run: taking it down waits a tenth of a
// second for its device watcher, which a start-up without a device would pay.
class AudioSystem {
 public:
  AudioSystem() : initialized(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() {
    if (initialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsUp() const { return initialized; }

 private:
  bool initialized;
};

// Draws on a mixer from SDL's audio thread for as long as it lives.
class Device {
 public:
  Device(const AudioSystem& system, Mixer& mixer) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBlockSamples,
                               .callback = Feed,
                               .userdata = &mixer};
    if (system.IsUp()) id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (IsOpen()) SDL_CloseAudioDevice(id);
  }

  bool IsOpen() const { return id != 0; }
  void SetPaused(bool paused) { SDL_PauseAudioDevice(id, paused); }

 private:
  static void Feed(void* mixer, Uint8* bytes, int size) {
    const size_t count = static_cast<size_t>(size) / sizeof(StereoSample);
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoSample*>(bytes), count});
  }

  SDL_AudioDeviceID id = 0;
};

struct Output {
  std::optional<AudioSystem> system;  // First, so that it goes down last.
  float listenerVolume = 1;
  Signal<const PlayedSound&> played;
  std::optional<Mixer> mixer;
  std::optional<Device> device;  // After the mixer, so that it stops first.
};
RunState<Output> output;

}  // namespace

bool Audio::Open() {
  Mixer& mixer = OpenWithoutDevice();
  // A system that would not start is tried again, as the driver may have been changed.
  if (!output->system || !output->system->IsUp()) output->system.emplace();
  if (!output->device.emplace(*output->system, mixer).IsOpen()) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    Close();
    return false;
  }
  SetSuspended(false);
  return true;
}

Mixer& Audio::OpenWithoutDevice() {
  Close();
  output->mixer.emplace().SetListenerVolume(output->listenerVolume);
  return *output->mixer;
}

void Audio::Close() {
  output->device.reset();
  output->mixer.reset();
}

void Audio::SetSuspended(bool suspended) {
  if (output->device) output->device->SetPaused(suspended);
}

float Audio::ListenerVolume() { return output->listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  output->listenerVolume = std::clamp(volume, 0.f, 1.f);
  if (output->mixer) output->mixer->SetListenerVolume(output->listenerVolume);
}

Signal<const PlayedSound&>& Audio::Played() { return output->played; }

Mixer* Audio::GetMixer() { return output->mixer ? &*output->mixer : nullptr; }

}  // namespace engine
