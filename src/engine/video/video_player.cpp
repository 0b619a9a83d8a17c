/*
 * Runs a video by a stopwatch: Update asks the decoder for the picture at the watch's time and
 * copies a new one into the Image's picture, while the sound plays beside it.
 */
#include "engine/video/video_player.h"

#include "engine/graphics/picture.h"
#include "engine/ui/image.h"
#include "engine/video/video_sound.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Configure(const Json& settings) { loops = settings["loop"].AsBool(loops); }

bool VideoPlayer::Load(const std::string& path) {
  watch = {};
  decoder = VideoDecoder::Open(path);
  sound.SetClip(decoder ? LoadVideoSound(path) : AudioClip());
  View().SetPicture(decoder ? Picture::FromBitmap(decoder->Frame(), "video") : nullptr);
  return IsLoaded();
}

void VideoPlayer::Play() {
  if (!decoder || IsPlaying() || !IsRunning()) return;
  // A time above 0 means a pause within the round, so the sound goes on from there.
  Time() > 0 ? sound.Resume() : sound.Play();
  watch.SetRunning(true);
}

void VideoPlayer::Pause() {
  watch.SetRunning(false);
  sound.Pause();
}

void VideoPlayer::Update() {
  if (!IsPlaying()) return;
  if (Time() >= decoder->Length()) return EndRound();
  const PictureRef& picture = View().GetPicture();
  if (picture && decoder->AdvanceTo(Time())) picture->EditPixels() = decoder->Frame();
}

Image& VideoPlayer::View() const {
  const Handle<Image> image = GetNode().Get<Image>();
  return image ? *image : GetNode().Add<Image>();
}

// Picture and sound start each round together, so they cannot drift apart.
void VideoPlayer::EndRound() {
  // The watch must be reset before Play, which returns early while it runs and would resume the
  // sound at any time but 0.
  watch = {};
  sound.Stop();
  if (loops) Play();
  // Emitted last, so that a handler finds the next round already started and can still pause it.
  reachedEnd.Emit();
}

}  // namespace engine
