#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The versions whose headers this was built with: the layout of their records differs in others.
constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

}  // namespace

Ffmpeg::Ffmpeg() {
  if (complete) av_log_set_level(AV_LOG_QUIET);
}

const Ffmpeg& Ffmpeg::Get() {
  static const Ffmpeg ffmpeg;
  return ffmpeg;
}

// The search takes in what a library depends on, which covers libavcodec and libavutil.
void* Ffmpeg::Find(const char* name) {
  for (const char* library : kLibraries) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (void* function = handle ? dlsym(handle, name) : nullptr) return function;
  }
  complete = false;
  return nullptr;
}

}  // namespace engine
