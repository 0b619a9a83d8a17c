/*
 * Opens an SDL window and drives the game from it. Run loops over three steps: it passes waiting
 * events to Input, App and Screen, runs a full or a paused step, and sleeps until the next frame
 * is due. App::Step calls back into State::Draw, which paints the stage into a list and presents
 * it if something changed. The constructor must have succeeded before Run, as drawing needs the
 * renderer it creates last.
 */
#include "engine/app/window.h"

#include <chrono>
#include <thread>

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/rest.h"
#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_handles.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage_view.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// After a stall the game slows down rather than jumps.
constexpr float kLongestFrame = 0.1f;
constexpr Vec2 kSmallestSize{270, 480};
constexpr float kShareOfDisplayHeight = 0.88f;

// Holds SDL's video part for as long as it lives. If the constructor throws, the destructor does
// not run, so a failed start is not shut down again.
struct VideoSystem {
  VideoSystem() {
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks X11 window managers not to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back to drivers that show nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    const bool hasDisplay =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 SizeForDisplay() {
  // Half the design height stands in if SDL cannot tell the display's bounds.
  SDL_Rect display{0, 0, 0, static_cast<int>(Screen::kDesignSize.y / 2)};
  SDL_GetDisplayUsableBounds(0, &display);
  // Scales both sides alike, which keeps the design's proportions: 1000 usable points give a
  // window 880 high.
  return Screen::kDesignSize *
         (static_cast<float>(display.h) * kShareOfDisplayHeight / Screen::kDesignSize.y);
}

void HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Holding the key down goes back once; Backspace and Enter below do repeat, as in any text
  // field.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) Input::PressBack();
  if (code == SDLK_BACKSPACE) Input::Type({&Input::kBackspace, 1});
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Type({&Input::kEnter, 1});
}

}  // namespace

// Members go down in reverse order, so their order matters: the renderer before its SDL target,
// that before the window, and the video system last.
struct Window::State {
  VideoSystem video;
  SdlWindow window;
  SdlRenderer target;
  std::optional<Renderer> renderer;
  DrawList list;
  // The list last presented, against which Draw compares the new one.
  DrawList shown;
  Vec2 pixelsPerPoint{1, 1};
  bool hidden = false;
  bool mustRedraw = true;

  // On a high-density screen the pointer's points are not pixels.
  void Measure() {
    glm::ivec2 pixels, points;
    SDL_GetRendererOutputSize(target.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // 540 points across 1080 pixels give 2. The lower limit of 1 avoids dividing by zero.
    pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    Screen::Resize(pixels);
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    // The window's surface may have lost its content, so the next frame is drawn even if the stage
    // looks the same.
    mustRedraw = true;
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Rest::Wake();
        Measure();
        break;
      case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
      case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
      // Losing the focus does not pause, but gaining it resumes. App ignores a repeated state.
      case SDL_WINDOWEVENT_MINIMIZED: App::SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_FOCUS_GAINED: App::SetPaused(false); break;
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // As on a phone, where an app goes to the background before it is closed.
        App::SetPaused(true);
        // Run still finishes its current pass before it sees this.
        App::Quit();
        break;
      case SDL_WINDOWEVENT: HandleWindow(event.window); break;
      case SDL_KEYDOWN: HandleKey(event.key); break;
      case SDL_TEXTINPUT: Input::Type(event.text.text); break;
      case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
      // SDL reports points, while the screen was measured in pixels.
      case SDL_MOUSEMOTION: Input::Move(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::Press(Vec2(event.button.x, event.button.y) * pixelsPerPoint);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
        break;
    }
  }

  void Draw() {
    Font::TrimGlyphs();
    StageView().Paint(list);
    // A hidden window leaves mustRedraw set, so a pending redraw is made up for once it is shown.
    if (hidden || (list == shown && !mustRedraw)) return;
    renderer->Draw(list);
    SDL_RenderPresent(target.get());
    // Swapping makes the list just drawn the one to compare with, without copying it.
    std::swap(list, shown);
    mustRedraw = false;
  }
};

Window::Window(const std::string& title, std::string_view iconPicture, Vec2 size)
    : state(std::make_unique<State>()) {
  const glm::ivec2 points(size == Vec2(0) ? SizeForDisplay() : size);
  state->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       points.x, points.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (state->window)
    state->target.reset(SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Covers both failures, since without a window no target was made.
  if (!state->target)
    throw std::runtime_error(fmt::format("the window cannot be opened ({})", SDL_GetError()));
  SDL_SetWindowMinimumSize(state->window.get(), kSmallestSize.x, kSmallestSize.y);
  if (const PictureRef icon = Picture::Load(iconPicture)) {
    // The pixels are a temporary that lasts until the end of this statement; SDL keeps its own
    // copy of the icon.
    SDL_SetWindowIcon(state->window.get(), SurfaceOver(icon->ReadPixels()).get());
  }
  state->renderer.emplace(state->target.get());
  // Needs both the window and the target, and gives Screen its size before the first frame.
  state->Measure();
  // A window draws each scene as soon as it is made.
  Picture::SetReadingAhead(true);
  Audio::Open();
}

// Defined here because the unique_ptr needs the complete State to delete it.
Window::~Window() = default;

void Window::Run() {
  const auto frameTime = std::chrono::duration_cast<SteadyClock::duration>(FloatSeconds(App::kFrameTime));
  // One frame back, so that the first step gets about a normal frame's time instead of none.
  auto lastFrame = SteadyClock::now() - frameTime;
  auto due = SteadyClock::now();
  while (!App::IsQuitting()) {
    for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event);
    const auto now = SteadyClock::now();
    // Also taken while paused, so the length of a pause does not count as a frame on return.
    const float seconds = FloatSeconds(now - std::exchange(lastFrame, now)).count();
    App::IsPaused() ? App::StepPaused()
                    : App::Step(std::min(seconds, kLongestFrame), [this] { state->Draw(); });
    // A late frame moves the schedule instead of leaving a debt: if 50 ms have passed since the
    // last due time, the next is now, not 17 ms after the old one, and no burst of frames follows.
    due = std::max(due + frameTime, now);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
