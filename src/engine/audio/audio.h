#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace engine {

class Mixer;

struct PlayedSound {
  std::string path;  // "Sound/Button"
  float volume = 1;
  bool muted = false;
  bool loops = false;
};

// The way out to the speakers. Until it is opened, or without a device, sources behave just the
// same and nothing is heard. It closes when the run ends.
class Audio {
 public:
  // False, with a warning, when there is no device.
  static bool Open();
  static void Close();
  // Holds all sound where it is, while the app is paused.
  static void SetSuspended(bool suspended);

  // Scales every source that does not ignore it.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  // Tells of every clip that starts, heard or not.
  static Signal<const PlayedSound&>& Played();

  // Plays into a mixer that the caller draws the samples from, in place of a device.
  static Mixer& OpenWithoutDevice();
  // Null while closed.
  static Mixer* GetMixer();
};

}  // namespace engine
