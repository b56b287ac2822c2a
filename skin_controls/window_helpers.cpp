#include "skin_controls/window_helpers.h"

#include "skin_controls/skin_properties.h"

namespace skin {
namespace {

bool ModifyStyleWord(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
  const auto oldStyle = static_cast<DWORD>(GetWindowLongA(window, index));
  const DWORD newStyle = (oldStyle & ~remove) | add;
  if (newStyle == oldStyle) return false;
  SetWindowLongA(window, index, static_cast<LONG>(newStyle));
  if (flags != 0) {
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  }
  return true;
}

}  // namespace

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

void HookWindowProc(HWND window, WNDPROC procedure) {
  if (prop::kWndProc.Get(window)) return;
  prop::kWndProc.Set(window, ReplaceWindowProc(window, procedure));
}

void UnhookWindowProc(HWND window) {
  if (const WNDPROC saved = prop::kWndProc.Get(window)) {
    ReplaceWindowProc(window, saved);
    prop::kWndProc.Remove(window);
  }
}

LRESULT CallSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(prop::kWndProc.Get(window), window, message, wParam, lParam);
}

bool ModifyStyle(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleWord(window, GWL_STYLE, remove, add, flags);
}

bool ModifyStyleEx(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleWord(window, GWL_EXSTYLE, remove, add, flags);
}

void MoveWithin(HWND origin, HWND window, Coordinate left, Coordinate top, Coordinate width,
                Coordinate height, bool noRedraw) {
  UINT flags = SWP_NOZORDER;
  if (noRedraw) flags |= SWP_NOREDRAW;
  if (!left && !top) flags |= SWP_NOMOVE;
  if (!width && !height) flags |= SWP_NOSIZE;
  const platform::Box now = platform::WindowBox(window, origin);
  SetWindowPos(window, nullptr, left.value_or(now.left), top.value_or(now.top),
               width.value_or(now.width), height.value_or(now.height), flags);
}

}  // namespace skin
