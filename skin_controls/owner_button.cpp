#include "skin_controls/owner_button.h"

#include "skin_controls/button_state.h"
#include "skin_controls/owner_button_painting.h"
#include "skin_controls/subclassing.h"

namespace skin {
namespace {

using enum ButtonState;

void SetDrawState(HWND window, ButtonState state, bool force = false) {
  const bool changes = state != GetDrawState(window);
  if (changes) prop::kDrawState.Set(window, state);
  if (changes || force) PaintOwnerButton(window);
}

void OwnerButtonOnSetState(HWND window, WPARAM pressed) {
  const ButtonState released = prop::kIsFocused.Get(window) ? Hover : Normal;
  SetDrawState(window, pressed == 1 ? Pressed : released);
  PaintOwnerButton(window);
}

LRESULT OwnerButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OwnerButtonOnPaint(window);
      return 0;
    case WM_NCPAINT:
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFOCUS:
      prop::kIsFocused.Set(window, 1);
      if (GetDrawState(window) == Pressed) SetDrawState(window, Hover, true);
      return 0;
    case WM_KILLFOCUS:
      prop::kIsFocused.Set(window, 0);
      if (GetDrawState(window) == Hover) SetDrawState(window, Normal, true);
      return 0;
    default:
      break;
  }

  // The button's own procedure goes first, so that the skin paints over whatever that paints.
  const LRESULT result = CallSavedProc(window, message, wParam, lParam);
  if (message == BM_SETSTATE) {
    OwnerButtonOnSetState(window, wParam);
  } else if (const auto state = TrackButtonState(window, message, wParam)) {
    SetDrawState(window, *state, true);
  }
  return result;
}

}  // namespace

LRESULT CALLBACK OwnerButtonProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return OwnerButtonProc(window, message, wParam, lParam);
}

void InvalidateControlArea(HWND window) {
  if (HWND host = GetParent(window)) {
    const RECT area = platform::WindowBox(window, host).ToRect();
    InvalidateRect(host, &area, FALSE);
  }
  InvalidateRect(window, nullptr, FALSE);
}

}  // namespace skin
