// A child window that is drawn from images: a picture, a button or a text box.
#pragma once

#include <string>

#include "skin_controls/skin_properties.h"

namespace skin {

// Holds nothing but the handle of the window, which it doesn't own. Unbound, or after the window
// has been destroyed, its operations do nothing and give false or 0.
class PngControl {
 public:
  using Coordinate = platform::Coordinate;
  using OptionalImage = std::optional<SkinImage>;
  using OptionalBytes = std::optional<platform::Bytes>;

  ~PngControl() { Release(); }

  void Release() {}
  [[nodiscard]] PngControl Clone() const { return *this; }

  // Binds the object to the window and prepares its parent as a host. False if it isn't a window.
  bool Attach(HWND control);

  [[nodiscard]] HWND GetHandle() const { return handle_; }
  bool SetProperty(const std::string& name, LONG value);
  [[nodiscard]] LONG GetProperty(const std::string& name) const;
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);

  // The first call fixes the tip's area and place; later ones change only its text. In a layered
  // host, call it after the refresh, which drops the tooltip's hook with the owner-draw one.
  void SetToolTip(const std::string& text, bool atCursor = true);

  // In the parent's client coordinates.
  void Move(Coordinate left = {}, Coordinate top = {}, Coordinate width = {},
            Coordinate height = {}, bool noRedraw = false);

  [[nodiscard]] HWND GetHwnd() const { return GetHandle(); }
  [[nodiscard]] bool IsValid() const { return IsWindow(handle_); }
  void Redraw();
  LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Both make an owner-drawn skin button, which a PngWindow's refresh turns into a layered one.
  HWND CreateButton(HWND host, int left, int top, int width, int height, const std::string& text);
  bool MakeButton(HWND button, SkinImage normal = nullptr);

  // These three repaint nothing. An image that is left out stays; a null one clears its state's.
  void SetStateImages(OptionalImage normal = {}, OptionalImage over = {}, OptionalImage down = {},
                      OptionalImage disabled = {});
  void SetStateImagesFromData(OptionalBytes normal = {}, OptionalBytes over = {},
                              OptionalBytes down = {}, OptionalBytes disabled = {});
  void SetBackType(Placement placement);

 private:
  HWND handle_ = nullptr;
};

}  // namespace skin
