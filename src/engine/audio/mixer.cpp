/*
 * Sums the playing channels into one block and bends its peaks back under 1. Add parks a new
 * channel in arrivals under the lock; Mix moves it to channels, which Add never touches, so
 * decoding runs with the lock released. A channel leaves once its stream runs out or its voice has
 * no other holder.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// Sounds that pile up above this level are squeezed into the room left, instead of crackling.
constexpr float kKnee = 0.8f;

// The curve leaves the knee at slope 1 and levels off towards 1: an input of 1.0 gives 0.8 + 0.2 *
// tanh(1), about 0.95.
float Limit(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

size_t Fill(SampleStream& stream, bool loops, std::span<StereoSample> samples) {
  size_t filled = 0;
  while (filled < samples.size()) {
    size_t count = stream.Read(samples.subspan(filled));
    if (count == 0 && loops) {
      stream.Rewind();
      count = stream.Read(samples.subspan(filled));
    }
    // Nothing even after a rewind means an empty stream, which would otherwise keep this loop
    // going forever.
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

}  // namespace

void Mixer::Add(std::unique_ptr<SampleStream> stream, std::shared_ptr<const Voice> voice) {
  // Starting at the target gain spares the sound a fade-in over its first block.
  const float gain = GainOf(*voice);
  const std::scoped_lock lock(arrivalsMutex);
  arrivals.push_back({std::move(stream), std::move(voice), gain});
}

void Mixer::Mix(std::span<StereoSample> output) {
  {
    const std::scoped_lock lock(arrivalsMutex);
    std::ranges::move(arrivals, std::back_inserter(channels));
    arrivals.clear();
  }
  std::ranges::fill(output, StereoSample());
  decoded.resize(output.size());
  for (Channel& channel : channels) MixChannel(channel, output);
  std::erase_if(channels, [](const Channel& channel) { return channel.ended; });
  for (StereoSample& sample : output) sample = {Limit(sample.left), Limit(sample.right)};
}

float Mixer::GainOf(const Voice& voice) const {
  return voice.volume * (voice.ignoresListenerVolume ? 1 : listenerVolume.load());
}

void Mixer::MixChannel(Channel& channel, std::span<StereoSample> output) {
  // A count of 1 is the mixer's own reference: the source has let go.
  channel.ended = channel.voice.use_count() == 1;
  const bool halted = channel.ended || channel.voice->paused;
  // Once faded out, a halted channel is not read, so a paused stream keeps its place.
  if (halted && channel.gain == 0) return;

  // A jump in volume clicks, so every change, stopping included, slides over one block.
  const float target = halted ? 0 : GainOf(*channel.voice);
  // From 1 to 0 over 4 samples the gains are 0.75, 0.5, 0.25 and 0.
  const float step = (target - channel.gain) / static_cast<float>(output.size());
  const size_t count = Fill(*channel.stream, channel.voice->loops, decoded);
  for (size_t i = 0; i < count; ++i) {
    const float gain = channel.gain + step * static_cast<float>(i + 1);
    output[i].left += decoded[i].left * gain;
    output[i].right += decoded[i].right * gain;
  }
  channel.gain = target;
  if (count < output.size()) channel.ended = true;
}

}  // namespace engine
