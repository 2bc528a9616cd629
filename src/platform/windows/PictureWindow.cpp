/*
 * Shows the PC's text picture in a window and turns the window's messages into the PC's input.
 * WaitUntil draws the frame if it changed, sleeps until a message or the wake moment, then empties
 * the queue: key presses go straight to TakeKey, while messages it does not handle itself are
 * dispatched through Procedure to Answer. ShowFrame renders into frame_ and records the state in
 * shown_; Paint reads both, so WM_PAINT can redraw without rendering. A request to close merely
 * sets closed_, which WaitUntil reports as a halt once the queue is empty.
 */
#include "platform/windows/PictureWindow.h"

#include <algorithm>
#include <string>

#include "platform/vga/PictureFit.h"
#include "platform/windows/ConsoleKeys.h"

namespace kavelorn::platform::windows {
namespace {

constexpr const wchar_t* kClassName = L"KAVELORN";
constexpr const wchar_t* kTitle = L"KAVELORN";
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;
// The program's icon in its resources.
constexpr int kIconResource = 1;
// The picture twice over where the desktop has room for it, else as it is.
constexpr int kFirstScale = 2;
constexpr UINT kDpiChanged = 0x02E0;

// A pixel has red in bits 16 to 23, a COLORREF in its lowest byte: 0xAA5500 becomes 0x0055AA.
COLORREF ColourOf(vga::Pixel pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The window's outer size for a picture drawn at the scale.
SIZE OuterSize(int scale) {
  // Starts as the client area wanted and is grown by the title bar and frame: at scale 2 the
  // 720x400 picture needs 1440x800 inside them.
  RECT outer{0, 0, scale * vga::kFrameWidth, scale * vga::kFrameHeight};
  AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// The state of the control keys as the console reports it with a key.
std::uint32_t ControlState() {
  // GetKeyState answers as of the message last taken from the queue, so a key is judged with the
  // control keys held when it was pressed, even if it is handled late.
  const auto down = [](int key) { return GetKeyState(key) < 0; };
  std::uint32_t state = 0;
  if (down(VK_RMENU)) state |= kRightAltPressed;
  if (down(VK_LMENU)) state |= kLeftAltPressed;
  if (down(VK_RCONTROL)) state |= kRightCtrlPressed;
  if (down(VK_LCONTROL)) state |= kLeftCtrlPressed;
  if (down(VK_SHIFT)) state |= kShiftPressed;
  return state;
}

std::string Utf8Of(const wchar_t* text) {
  // With length -1 the count includes the terminating zero, so 0 means failure and 1 an empty
  // text; both give an empty string. A lone "å" counts 3 bytes, of which 2 are kept.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

}  // namespace

// The maker given to loop_ holds its own copy of make_speaker, so it does not depend on the
// caller's still being there when it runs. machine_ is built from loop_ and drives_, so it must
// stay declared after them.
PictureWindow::PictureWindow(Drives drives, vga::GlyphTable glyphs,
                             const SpeakerMaker& make_speaker)
    : glyphs_(glyphs),
      loop_(*this, clock_, [make_speaker] { return make_speaker([] { MessageBeep(MB_OK); }); }),
      drives_(std::move(drives)),
      machine_{*this, loop_, loop_, loop_, drives_} {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = &PictureWindow::Procedure;
  kind.hInstance = instance;
  kind.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
  kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  kind.lpszClassName = kClassName;
  if (RegisterClassExW(&kind) == 0) throw PictureWindowError("fönstret kunde inte öppnas");
  // If the work area cannot be read, this stays empty and the single size is chosen.
  RECT usable{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &usable, 0);
  const SIZE large = OuterSize(kFirstScale);
  const bool room =
      large.cx <= usable.right - usable.left && large.cy <= usable.bottom - usable.top;
  const SIZE size = room ? large : OuterSize(1);
  window_ = CreateWindowExW(0, kClassName, kTitle, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            size.cx, size.cy, nullptr, nullptr, instance, this);
  // A constructor that throws gets no destructor call, so the class registered above is given back
  // here.
  if (window_ == nullptr) {
    UnregisterClassW(kClassName, instance);
    throw PictureWindowError("fönstret kunde inte öppnas");
  }
  ShowWindow(window_, SW_SHOWDEFAULT);
}

PictureWindow::~PictureWindow() {
  DestroyWindow(window_);
  UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
}

// Windows calls this without an object, so WM_NCCREATE stores the one passed to CreateWindowExW in
// the window's user data. window_ is set there too, because Answer uses it for messages that
// arrive before CreateWindowExW returns. Messages earlier than WM_NCCREATE find no object and get
// the default answer.
LRESULT CALLBACK PictureWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<PictureWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, w, l);
  return self->Answer(message, w, l);
}

LRESULT PictureWindow::Answer(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CLOSE:
      // Alt+F4 and the close button alike: the program ends at its next wait.
      closed_ = true;
      return 0;
    // Windows uses the low four bits of the command itself, so they are masked off before
    // comparing.
    case WM_SYSCOMMAND:
      // A lone Alt or F10 would start the menu's keyboard mode, which the window does not have.
      if ((w & 0xFFF0) == SC_KEYMENU) return 0;
      break;
    case WM_ERASEBKGND:
      return 1;  // the picture and its border cover the whole window
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC context = BeginPaint(window_, &paint);
      Paint(context);
      EndPaint(window_, &paint);
      return 0;
    }
    // A new size moves the picture and may change its scale, so everything is painted again, not
    // just the part uncovered.
    case WM_SIZE:
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE smallest = OuterSize(1);
      reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {smallest.cx, smallest.cy};
      return 0;
    }
    case kDpiChanged: {
      // Windows suggests where the window goes at the new scaling; the picture is fitted again.
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

void PictureWindow::Paint(HDC context) {
  RECT client{};
  GetClientRect(window_, &client);
  const vga::PictureFit fit = vga::FitPicture(client.right, client.bottom);
  const int width = fit.scale * vga::kFrameWidth;
  const int height = fit.scale * vga::kFrameHeight;
  const HBRUSH brush = CreateSolidBrush(ColourOf(vga::BorderColour(shown_ ? shown_->border : 0)));
  // Four bands round the picture, not a fill beneath it, so that it does not flicker. In a
  // 1500x900 window with the picture at scale 2 from (30, 50), the top and bottom bands are 50
  // high and the side bands 30 wide and 800 high.
  const RECT sides[] = {
      {0, 0, client.right, fit.top},
      {0, fit.top + height, client.right, client.bottom},
      {0, fit.top, fit.left, fit.top + height},
      {fit.left + width, fit.top, client.right, fit.top + height},
  };
  for (const RECT& side : sides) {
    // Where the picture reaches the window's edge, the band there has no area and is skipped.
    if (side.right > side.left && side.bottom > side.top) FillRect(context, &side, brush);
  }
  DeleteObject(brush);
  if (!shown_) return;
  BITMAPINFO picture{};
  picture.bmiHeader.biSize = sizeof picture.bmiHeader;
  picture.bmiHeader.biWidth = vga::kFrameWidth;
  picture.bmiHeader.biHeight = -vga::kFrameHeight;  // top row first
  picture.bmiHeader.biPlanes = 1;
  picture.bmiHeader.biBitCount = 32;
  picture.bmiHeader.biCompression = BI_RGB;
  // Each pixel repeated whole, never blended with its neighbours.
  SetStretchBltMode(context, COLORONCOLOR);
  StretchDIBits(context, fit.left, fit.top, width, height, 0, 0, vga::kFrameWidth,
                vga::kFrameHeight, frame_.data(), &picture, DIB_RGB_COLORS, SRCCOPY);
}

// The state now, blink phase included, is compared with the one last shown, so an unchanged
// picture is neither rendered nor painted. shown_ must be set before Paint, which takes the
// border's colour from it and draws no picture while it is empty.
void PictureWindow::ShowFrame() {
  const vga::PictureState now = vga::PictureOf(*this, clock_.Now());
  if (shown_ == now) return;
  vga::RenderFrame(glyphs_, *this, now.phase, frame_);
  shown_ = now;
  const HDC context = GetDC(window_);
  Paint(context);
  ReleaseDC(window_, context);
}

Arrivals PictureWindow::WaitUntil(std::optional<Clock::Duration> moment) {
  ShowFrame();
  const Clock::Duration now = clock_.Now();
  // A moment on clock_, whereas Arm takes the time left. Without one, only a message ends the
  // wait.
  const std::optional<Clock::Duration> wake = vga::WakeFor(*this, now, moment);
  const WakeTimer::Wait wait =
      timer_.Arm(wake ? std::optional<Clock::Duration>(*wake - now) : std::nullopt);
  const HANDLE handle = wait.handle.value_or(nullptr);
  // MWMO_INPUTAVAILABLE makes messages already in the queue end the wait, even those an earlier
  // peek has seen. Without a timer handle the count is 0 and the timeout does the timer's work.
  MsgWaitForMultipleObjectsEx(wait.handle ? 1 : 0, &handle, wait.timeout, QS_ALLINPUT,
                              MWMO_INPUTAVAILABLE);
  timer_.Disarm();
  Arrivals arrivals;
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    switch (message.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        TakeKey(message, arrivals);
        continue;
      case WM_CHAR:
        // A character without its key, as an input method gives it.
        if (const auto key = PcKeyOf({0, static_cast<char32_t>(message.wParam), ControlState()})) {
          arrivals.inputs.push_back(*key);
        }
        continue;
      case WM_SYSCHAR:
        continue;  // one left behind by a key already taken (Alt+Enter leaves one)
      case WM_QUIT:
        closed_ = true;
        continue;
      default:
        DispatchMessageW(&message);
    }
  }
  // Tested after the loop, since dispatched messages, TakeKey and WM_QUIT can each have set it
  // there. Keys taken in the same round are still delivered.
  if (closed_) arrivals.halt = MachineHalt::kInputEnded;
  // The blink phase may have turned.
  arrivals.redraw = true;
  return arrivals;
}

void PictureWindow::TakeKey(const MSG& down, Arrivals& arrivals) {
  const auto virtual_key = static_cast<std::uint16_t>(down.wParam);
  const std::uint32_t state = ControlState();
  const bool alt = state & (kLeftAltPressed | kRightAltPressed);
  const bool ctrl = state & (kLeftCtrlPressed | kRightCtrlPressed);
  const bool shift = state & kShiftPressed;
  // AltGr arrives as Ctrl together with Alt, so Ctrl must be up for this to count as Alt+Enter;
  // the same holds for Alt+F4 below.
  if (virtual_key == VK_RETURN && alt && !ctrl) return ToggleFullScreen();
  if (virtual_key == VK_F4 && alt && !ctrl) {
    closed_ = true;
    return;
  }
  if ((virtual_key == VK_INSERT && shift && !ctrl && !alt) ||
      (virtual_key == 'V' && ctrl && shift && !alt)) {
    return TakeClipboard(arrivals);
  }
  // The layout's character for the key follows it at once, once translated.
  TranslateMessage(&down);
  // Stays 0 for a key that yields no character, such as an arrow. Taking the character message out
  // here also keeps WaitUntil's WM_CHAR case from adding the same key a second time.
  char32_t character = 0;
  MSG typed{};
  if (PeekMessageW(&typed, down.hwnd, WM_CHAR, WM_DEADCHAR, PM_REMOVE) ||
      PeekMessageW(&typed, down.hwnd, WM_SYSCHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
    // An accent waits for the key it goes on, which brings the character.
    if (typed.message == WM_DEADCHAR || typed.message == WM_SYSDEADCHAR) return;
    character = static_cast<char32_t>(typed.wParam);
  }
  const auto key = PcKeyOf({virtual_key, character, state});
  if (!key) return;
  // Windows may fold a held key's repeats into one message: a count of 3 gives three inputs.
  const int repeats = std::max<int>(LOWORD(down.lParam), 1);
  for (int repeat = 0; repeat < repeats; ++repeat) arrivals.inputs.push_back(*key);
}

// The clipboard keeps ownership of the data, so the text is copied out before the unlock and
// nothing is freed. Once opened, the clipboard is closed on every path, as other programs cannot
// open it meanwhile. If it cannot be opened or holds no text, nothing is pasted.
void PictureWindow::TakeClipboard(Arrivals& arrivals) {
  if (!OpenClipboard(window_)) return;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      arrivals.inputs.push_back(Paste{Utf8Of(text)});
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
}

void PictureWindow::ToggleFullScreen() {
  if (!full_screen_) {
    // The structure's length must be set before the call. The placement is saved before the style
    // and size change, or there would be no old position to return to.
    placement_.length = sizeof placement_;
    GetWindowPlacement(window_, &placement_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& whole = monitor.rcMonitor;
    SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window_, HWND_TOP, whole.left, whole.top, whole.right - whole.left,
                 whole.bottom - whole.top, SWP_FRAMECHANGED);
  } else {
    SetWindowLongPtrW(window_, GWL_STYLE, kWindowStyle | WS_VISIBLE);
    SetWindowPlacement(window_, &placement_);
    // Moves and sizes nothing: SWP_FRAMECHANGED makes Windows work out the frame again after the
    // change of style.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  full_screen_ = !full_screen_;
  InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace kavelorn::platform::windows
