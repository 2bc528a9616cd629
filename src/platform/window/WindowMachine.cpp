/*
 * Shows the text screen in an SDL window and gathers what the user and the signals bring. The
 * constructor opens the video, window, renderer, texture and signal thread in that order, and
 * Release takes them down from the thread backwards. WaitUntil draws if the picture changed,
 * sleeps in SDL, sends the queued events through Take and then asks for signals. shown_ is the
 * picture last drawn, and emptying it is how an event or a signal asks for a new drawing. closed_
 * stays set once the user closes the window, so later waits report the end too.
 */
#include "platform/window/WindowMachine.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/window/LostDisplay.h"
#include "platform/window/WindowBound.h"

namespace kavelorn::platform::window {
namespace {

constexpr const char* kTitle = "KAVELORN";
// The picture twice over where the desktop has room for it, else as it is.
constexpr int kFirstScale = 2;
// The longest single wait; a wait for longer is taken in pieces.
constexpr int kLongestWaitMs = 60'000;

// The window's icon: a yellow K on blue, in the VGA's own letter, twice its size.
constexpr int kIconSize = 32;
constexpr std::uint8_t kIconLetter = 'K';
constexpr int kIconBackground = 1;
constexpr int kIconForeground = 14;

// SDL keeps just its latest error, so this has to be called straight after the call that failed.
[[noreturn]] void Fail(const std::string& what) {
  throw WindowError(what + ": " + SDL_GetError());
}

void SetDrawColour(SDL_Renderer* renderer, vga::Pixel pixel) {
  // A pixel holds red, green and blue from the high bits down, and the casts keep the low byte of
  // each shift: 0xAA5500 gives 0xAA, 0x55 and 0x00.
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
                         static_cast<Uint8>(pixel), SDL_ALPHA_OPAQUE);
}

}  // namespace

WindowMachine::SignalWaker::SignalWaker(int wake_descriptor, Uint32 event_type) {
  if (::pipe2(stop_pipe_, O_CLOEXEC) != 0) throw WindowError("ingen signaltråd");
  const posix::ProcessSignals::ThreadStartScope scope;
  // The thread works on copies of the descriptors and the event type and doesn't touch the
  // SignalWaker, so it can run before the constructor is done.
  thread_ = std::thread([wake_descriptor, event_type, stop = stop_pipe_[0]] {
    pollfd watched[2] = {{wake_descriptor, POLLIN, 0}, {stop, POLLIN, 0}};
    for (;;) {
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // The stop pipe is looked at first, so a wake-up that comes at the same time can't delay the
      // end.
      if (watched[1].revents != 0) return;
      if ((watched[0].revents & POLLIN) == 0) continue;
      // The signals themselves are flags the machine takes; the pipe only wakes it.
      char drained[64];
      // The pipe must be emptied, or poll would return at once again and again. The loop ends when
      // read finds nothing more, so the descriptor has to be a non-blocking one.
      while (::read(wake_descriptor, drained, sizeof drained) > 0) {
      }
      SDL_Event event{};
      event.type = event_type;
      // The event carries no data and gives no key in Take. Its whole use is to end SDL's wait so
      // that AnswerSignals runs; SDL lets other threads push events.
      SDL_PushEvent(&event);
    }
  });
}

WindowMachine::SignalWaker::~SignalWaker() {
  const char stop = 1;
  // Joining without the stop byte written could wait for ever. The thread is detached then,
  // because destroying a std::thread that is still joinable ends the program.
  if (::write(stop_pipe_[1], &stop, 1) == 1 && thread_.joinable()) thread_.join();
  if (thread_.joinable()) thread_.detach();
  ::close(stop_pipe_[0]);
  ::close(stop_pipe_[1]);
}

WindowMachine::WindowMachine(Drives drives, posix::ProcessSignals& signals, vga::GlyphTable glyphs,
                             const SpeakerMaker& make_speaker)
    : signals_(signals),
      glyphs_(glyphs),
      loop_(*this, clock_,
            [make_speaker] {
              const posix::ProcessSignals::ThreadStartScope scope;
              return make_speaker();
            }),
      drives_(std::move(drives)),
      machine_{*this, loop_, loop_, loop_, drives_} {
  // SDL reads this hint while it starts, so it must be set before the video is opened; without it
  // SDL would catch SIGINT and SIGTERM itself. The scale quality is read when the texture is made.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  {
    const posix::ProcessSignals::ThreadStartScope scope;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("fönstret kunde inte öppnas");
  }
  video_ = true;
  try {
    if (const auto why = WhyNoWindow()) throw WindowError(*why);
    int scale = kFirstScale;
    SDL_Rect usable{};
    // With a picture of 720x400 the double size needs 1440x800, so a desktop with 1366x728 free
    // gets scale 1. If SDL can't tell the bounds, the double size stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        (usable.w < kFirstScale * vga::kFrameWidth || usable.h < kFirstScale * vga::kFrameHeight)) {
      scale = 1;
    }
    window_ =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         scale * vga::kFrameWidth, scale * vga::kFrameHeight, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) Fail("fönstret kunde inte öppnas");
    EndCleanlyWhenTheDisplayIsLost();
    SDL_SetWindowMinimumSize(window_, vga::kFrameWidth, vga::kFrameHeight);
    SetTheBound(window_);
    SetIcon();
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) Fail("fönstret kan inte ritas");
    // The logical size lets drawing keep to picture coordinates, and the integer scale keeps the
    // dots equally large. A 1920x1080 window holds 720x400 twice, as 1440x800, with 240 pixels
    // left at each side and 140 above and below.
    SDL_RenderSetLogicalSize(renderer_, vga::kFrameWidth, vga::kFrameHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 vga::kFrameWidth, vga::kFrameHeight);
    if (texture_ == nullptr) Fail("fönstret kan inte ritas");
    signal_event_ = SDL_RegisterEvents(1);
    // The thread may push its event as soon as it starts, so the event type is registered first.
    waker_ = std::make_unique<SignalWaker>(signals.wake_descriptor(), signal_event_);
    // Characters reach WindowKeys as text events, which SDL sends while text input is on.
    SDL_StartTextInput();
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was opened so far is released
    // here.
    Release();
    throw;
  }
}

WindowMachine::~WindowMachine() {
  Release();
}

void WindowMachine::Release() {
  if (!video_) return;
  // The thread goes first, since it pushes events into SDL. The texture goes before its renderer,
  // which would otherwise free it and leave the pointer dangling for the next call.
  waker_.reset();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_ = false;
}

void WindowMachine::SetIcon() {
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
  // A window without its icon still works, so this failure is passed over.
  if (icon == nullptr) return;
  auto* pixels = static_cast<vga::Pixel*>(icon->pixels);
  // Rows of a surface may be padded, so the step between them comes from the pitch, in bytes, and
  // not from the width.
  const int row_pixels = icon->pitch / static_cast<int>(sizeof(vga::Pixel));
  const int left = (kIconSize - 2 * vga::kCellWidth) / 2;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const int column = (x - left) / 2;
      // The division rounds towards zero, so the pixel just left of the letter would give column
      // -1 / 2 = 0 and pass for its first. Testing x >= left first keeps it out. Glyph rows have
      // their leftmost dot in the highest bit, and rows 0 to 31 read glyph rows 0 to 15 twice
      // each.
      const bool dot = x >= left && column < vga::kCellWidth &&
                       (glyphs_[kIconLetter][static_cast<std::size_t>(y / 2)] >>
                        (vga::kCellWidth - 1 - column)) &
                           1;
      pixels[y * row_pixels + x] = vga::kPalette[dot ? kIconForeground : kIconBackground];
    }
  }
  SDL_SetWindowIcon(window_, icon);
  // SDL makes its own copy of the icon, so the surface can go.
  SDL_FreeSurface(icon);
}

void WindowMachine::Draw(const vga::PictureState& shown) {
  KeepWithinTheBound(window_);
  vga::RenderFrame(glyphs_, *this, shown.phase, frame_);
  SDL_UpdateTexture(texture_, nullptr, frame_.data(),
                    vga::kFrameWidth * static_cast<int>(sizeof(vga::Pixel)));
  SetDrawColour(renderer_, vga::BorderColour(shown.border));
  // Clearing reaches the whole window, past the logical size, and so paints the border around the
  // picture that is copied on top.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shown_ = shown;
}

void WindowMachine::ShowFrame() {
  const vga::PictureState now = vga::PictureOf(*this, clock_.Now());
  // An empty shown_ differs from every picture, so a reset is enough to force a drawing.
  if (shown_ != now) Draw(now);
}

Arrivals WindowMachine::WaitUntil(std::optional<Clock::Duration> moment) {
  ShowFrame();
  const Clock::Duration now = clock_.Now();
  const std::optional<Clock::Duration> wake = vga::WakeFor(*this, now, moment);
  SDL_Event event;
  int got = 0;
  if (!wake) {
    got = SDL_WaitEvent(&event);
  } else {
    // Rounding up keeps 0.4 ms from becoming a wait of 0, which would spin until the moment came.
    // A moment already past gives a negative number, raised to 0, so SDL just looks at its queue.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wake - now).count();
    got = SDL_WaitEventTimeout(&event,
                               static_cast<int>(std::clamp<long long>(ms, 0, kLongestWaitMs)));
  }
  Arrivals arrivals;
  if (got != 0) {
    Take(event, arrivals);
    while (SDL_PollEvent(&event) != 0) Take(event, arrivals);
  }
  // Signals are asked for after every wait, whatever ended it, not just after the waker's event.
  AnswerSignals(arrivals);
  // A halt from a signal goes before that of the closed window.
  if (closed_ && !arrivals.halt) arrivals.halt = MachineHalt::kInputEnded;
  arrivals.redraw = !shown_;
  return arrivals;
}

void WindowMachine::Take(const SDL_Event& event, Arrivals& arrivals) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      // Window events include exposure and resizing, after which the old drawing may be gone, so
      // each of them asks for a new one.
      shown_.reset();
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      shown_.reset();
      return;
    default:
      break;
  }
  std::vector<Key> keys;
  const WindowAction action = keys_.Take(event, keys);
  arrivals.inputs.insert(arrivals.inputs.end(), keys.begin(), keys.end());
  switch (action) {
    case WindowAction::kNone:
      return;
    case WindowAction::kClose:
      closed_ = true;
      return;
    case WindowAction::kToggleFullscreen:
      fullscreen_ = !fullscreen_;
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      shown_.reset();
      return;
    case WindowAction::kPaste:
      // The text SDL hands over belongs to the caller and must be given back with SDL_free.
      if (char* text = SDL_GetClipboardText()) {
        arrivals.inputs.push_back(Paste{text});
        SDL_free(text);
      }
      return;
  }
}

void WindowMachine::AnswerSignals(Arrivals& arrivals) {
  const posix::PendingSignals pending = signals_.Take();
  // An end goes before a stop: a process told to do both doesn't go to sleep first.
  if (pending.terminate != 0) {
    arrivals.halt = pending.terminate;
    return;
  }
  if (pending.suspend) {
    signals_.StopProcess();
    signals_.Take();
  }
  // What the second Take returns is discarded, so a stop asks for the redraw by itself, without
  // needing resume to be set.
  if (pending.suspend || pending.resume) shown_.reset();
}

}  // namespace kavelorn::platform::window
