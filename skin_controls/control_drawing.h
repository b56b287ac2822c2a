// Drawing one skin control into its host's composite, from the control's properties.
#pragma once

#include <string>

#include "skin_controls/skin_properties.h"

namespace skin {

// Draws hidden controls too.
void DrawControl(HWND host, HWND control, Gdiplus::GpGraphics* graphics);

ButtonState GetDrawState(HWND control);

// The normal image stands in for a state that has none.
SkinImage GetStateImage(HWND control, ButtonState state);

std::string GetControlText(HWND control);

// Only the low 8 bits of the alpha count.
constexpr Gdiplus::ARGB ColorToArgb(COLORREF color, int alpha) {
  return static_cast<Gdiplus::ARGB>(alpha) << 24 | GetRValue(color) << 16 | GetGValue(color) << 8 |
         GetBValue(color);
}

// One pixel wide.
platform::UniquePen MakePen(Gdiplus::ARGB color);

}  // namespace skin
