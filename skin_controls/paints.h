// GDI+ colours, brushes and pens from Windows colours.
#pragma once

#include "platform/gdiplus_api.h"

namespace skin {

// Only the low 8 bits of the alpha count.
constexpr Gdiplus::ARGB ColorToArgb(COLORREF color, int alpha) {
  return static_cast<Gdiplus::ARGB>(alpha) << 24 | GetRValue(color) << 16 | GetGValue(color) << 8 |
         GetBValue(color);
}

inline platform::UniqueFill MakeFill(COLORREF color, int alpha = 255) {
  platform::UniqueFill fill;
  platform::GdipCreateSolidFill(ColorToArgb(color, alpha), fill.Out<Gdiplus::GpSolidFill*>());
  return fill;
}

// One pixel wide.
inline platform::UniquePen MakePen(COLORREF color, int alpha = 255) {
  platform::UniquePen pen;
  platform::GdipCreatePen1(ColorToArgb(color, alpha), 1, Gdiplus::UnitWorld, pen.Out());
  return pen;
}

}  // namespace skin
