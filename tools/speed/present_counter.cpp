// Preloaded into a windowed program: writes "presented SECONDS" to standard error, on the steady clock,
// each time a frame reaches the screen.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "presented %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
}
