// Where a window is and how large.
#pragma once

#include <optional>

#include "platform/win32.h"

namespace platform {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] RECT ToRect() const { return {left, top, left + width, top + height}; }
  bool operator==(const Box&) const = default;
};

// The window's rectangle in the client coordinates of `origin`, or on the screen without one.
// A window that doesn't exist has size 0.
Box WindowBox(HWND window, HWND origin = nullptr);

// The window's size, with its own corner as the origin.
Box WholeWindow(HWND window);

// A position or size; left out, it stays as it is.
using Coordinate = std::optional<int>;

// The position counts from `origin` as in WindowBox.
void MoveWithin(HWND origin, HWND window, Coordinate left, Coordinate top, Coordinate width,
                Coordinate height, bool noRedraw);

}  // namespace platform
