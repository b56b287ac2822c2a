#include "skin_controls/window_style.h"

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

bool ModifyStyle(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleWord(window, GWL_STYLE, remove, add, flags);
}

bool ModifyStyleEx(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ModifyStyleWord(window, GWL_EXSTYLE, remove, add, flags);
}

}  // namespace skin
