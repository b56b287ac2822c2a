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

}  // namespace platform
