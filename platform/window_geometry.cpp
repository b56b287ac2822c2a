#include "platform/window_geometry.h"

namespace platform {

Box WindowBox(HWND window, HWND origin) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT corner{rect.left, rect.top};
  if (origin) ScreenToClient(origin, &corner);
  return {corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
}

Box WholeWindow(HWND window) {
  const Box box = WindowBox(window);
  return {0, 0, box.width, box.height};
}

void MoveWithin(HWND origin, HWND window, Coordinate left, Coordinate top, Coordinate width,
                Coordinate height, bool noRedraw) {
  UINT flags = SWP_NOZORDER;
  if (noRedraw) flags |= SWP_NOREDRAW;
  if (!left && !top) flags |= SWP_NOMOVE;
  if (!width && !height) flags |= SWP_NOSIZE;
  const Box now = WindowBox(window, origin);
  SetWindowPos(window, nullptr, left.value_or(now.left), top.value_or(now.top),
               width.value_or(now.width), height.value_or(now.height), flags);
}

}  // namespace platform
