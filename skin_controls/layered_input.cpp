#include "skin_controls/layered_input.h"

#include <algorithm>

#include "skin_controls/button_state.h"
#include "skin_controls/caret.h"
#include "skin_controls/composition.h"

namespace skin {
namespace {

// What can change a text box's text, selection or focus.
constexpr UINT kEditingMessages[] = {WM_SETFOCUS, WM_KILLFOCUS, WM_KEYDOWN,
                                     WM_CHAR,     WM_IME_CHAR,  WM_SETTEXT,
                                     WM_CUT,      WM_PASTE,     WM_LBUTTONUP};

LRESULT LayeredButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC saved = prop::kChildWndProc.Get(window);
  if (const auto state = TrackButtonState(window, message, wParam)) {
    prop::kDrawState.Set(window, *state);
    ComposeSkin(GetParent(window));
  }
  return CallWindowProcA(saved, window, message, wParam, lParam);
}

LRESULT LayeredEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC saved = prop::kChildWndProc.Get(window);
  if (message == WM_SETFOCUS) GiveCaretTo(window);
  if (message == WM_KILLFOCUS) TakeCaretAway();
  const LRESULT result = CallWindowProcA(saved, window, message, wParam, lParam);
  if (std::ranges::count(kEditingMessages, message) > 0) ComposeSkin(GetParent(window));
  return result;
}

}  // namespace

LRESULT CALLBACK LayeredButtonProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return LayeredButtonProc(window, message, wParam, lParam);
}

LRESULT CALLBACK LayeredEditProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return LayeredEditProc(window, message, wParam, lParam);
}

}  // namespace skin
