#include "skin_controls/subclassing.h"

#include "skin_controls/skin_properties.h"

namespace skin {

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

void HookWindowProc(HWND window, WNDPROC procedure) {
  if (prop::kWndProc.Get(window)) return;
  prop::kWndProc.Set(window, ReplaceWindowProc(window, procedure));
}

void UnhookWindowProc(HWND window) {
  if (WNDPROC saved = prop::kWndProc.Get(window)) {
    ReplaceWindowProc(window, saved);
    prop::kWndProc.Remove(window);
  }
}

LRESULT CallSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(prop::kWndProc.Get(window), window, message, wParam, lParam);
}

}  // namespace skin
