// A top-level window whose whole look is composed from a background image and its skin controls.
#pragma once

#include "skin_controls/skin_image.h"

namespace skin {

// Holds nothing but the handle of the window, the host, which it doesn't own. The host must have
// no border and no caption.
class PngWindow {
 public:
  using Coordinate = platform::Coordinate;

  ~PngWindow() { Release(); }

  void Release() {}
  [[nodiscard]] PngWindow Clone() const { return *this; }

  // Makes the window layered, dropping its other extended styles. False if it isn't a window.
  bool Attach(HWND window);

  // Both show the background at once. False, with nothing changed, without a host or an image.
  bool SetBackImage(SkinImage image);
  bool SetBackImageFromData(platform::Bytes bytes);

  // Puts the host's buttons and text boxes into layered mode, and composes it anew.
  void RefreshControls();

  void Move(Coordinate left = {}, Coordinate top = {}, Coordinate width = {},
            Coordinate height = {}, bool noRedraw = false);
  [[nodiscard]] HWND GetHandle() const { return handle_; }
  [[nodiscard]] bool IsValid() const { return IsWindow(handle_); }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND handle_ = nullptr;
};

}  // namespace skin
