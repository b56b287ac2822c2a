// How a top-level window answers the keyboard and the mouse.
#include "platform/runtime/top_window.h"

namespace platform {

bool TopWindow::OnKeyDown(WPARAM key) {
  if (key == VK_ESCAPE && stored_.closeOnEsc) {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
    return true;
  }
  if (key == VK_TAB) {
    const bool backwards = GetKeyState(VK_SHIFT) < 0;
    HWND from = IsChild(Handle(), GetFocus()) ? GetFocus() : nullptr;
    if (!from && backwards) from = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    HWND next = GetNextDlgTabItem(Handle(), from, backwards);
    // Without any tab stop Windows answers with the first child.
    if (IsWindowVisible(next) && (GetWindowLongW(next, GWL_STYLE) & WS_TABSTOP)) SetFocus(next);
    return true;
  }
  return false;
}

// To the user an owned window is part of its owner, so a click on it mustn't take the keyboard
// away from that. Wine asks the same question when the window manager offers a new window the
// focus.
bool TopWindow::ActivateOwnerInstead() const {
  HWND owner = GetWindow(Handle(), GW_OWNER);
  if (IsWindowEnabled(owner) && IsWindowVisible(owner)) SetForegroundWindow(owner);
  return owner != nullptr;
}

// Done here and not by Windows' own moving loop, which may drag a mere outline and takes the
// keyboard while it runs.
void TopWindow::DragBySurface(UINT message, LPARAM position) {
  if (message == WM_LBUTTONDOWN) {
    SetCapture(Handle());
    grabbedAt_ = MAKEPOINTS(position);
  } else if (message == WM_CAPTURECHANGED) {
    grabbedAt_.reset();
  } else if (grabbedAt_ && message == WM_LBUTTONUP) {
    ReleaseCapture();
  } else if (grabbedAt_) {
    // In screen coordinates, which stay true while the window moves under the pointer.
    const DWORD pointer = GetMessagePos();
    Move(static_cast<short>(LOWORD(pointer)) - grabbedAt_->x,
         static_cast<short>(HIWORD(pointer)) - grabbedAt_->y);
  }
}

}  // namespace platform
