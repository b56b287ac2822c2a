// The GDI+ flat API, found by name, and the owners of its objects.
#pragma once

#include "platform/external_function.h"
#include "platform/handles.h"
#include "platform/window_geometry.h"

// After windows.h, which it needs.
#include <gdiplus.h>

namespace platform {

inline constexpr wchar_t kGdiplusLibrary[] = L"GdiPlus.dll";

EXTERNAL_FUNCTION(kGdiplusLibrary, Gdiplus, GdiplusStartup);

#define GDIPLUS_FUNCTION(name) EXTERNAL_FUNCTION(kGdiplusLibrary, Gdiplus::DllExports, name)
GDIPLUS_FUNCTION(GdipCreateBitmapFromHBITMAP);
GDIPLUS_FUNCTION(GdipCreateBitmapFromScan0);
GDIPLUS_FUNCTION(GdipCreateFont);
GDIPLUS_FUNCTION(GdipCreateFontFamilyFromName);
GDIPLUS_FUNCTION(GdipCreateFontFromDC);
GDIPLUS_FUNCTION(GdipCreateFromHDC);
GDIPLUS_FUNCTION(GdipCreatePen1);
GDIPLUS_FUNCTION(GdipCreateSolidFill);
GDIPLUS_FUNCTION(GdipCreateStringFormat);
GDIPLUS_FUNCTION(GdipDeleteBrush);
GDIPLUS_FUNCTION(GdipDeleteFont);
GDIPLUS_FUNCTION(GdipDeleteFontFamily);
GDIPLUS_FUNCTION(GdipDeleteGraphics);
GDIPLUS_FUNCTION(GdipDeletePen);
GDIPLUS_FUNCTION(GdipDeleteStringFormat);
GDIPLUS_FUNCTION(GdipDisposeImage);
GDIPLUS_FUNCTION(GdipDrawImageRect);
GDIPLUS_FUNCTION(GdipDrawImageRectRect);
GDIPLUS_FUNCTION(GdipDrawLine);
GDIPLUS_FUNCTION(GdipDrawRectangle);
GDIPLUS_FUNCTION(GdipDrawString);
GDIPLUS_FUNCTION(GdipFillRectangle);
GDIPLUS_FUNCTION(GdipGetFontHeight);
GDIPLUS_FUNCTION(GdipGetFontSize);
GDIPLUS_FUNCTION(GdipGetFontStyle);
GDIPLUS_FUNCTION(GdipGetFontUnit);
GDIPLUS_FUNCTION(GdipGetImageDimension);
GDIPLUS_FUNCTION(GdipGetImageGraphicsContext);
GDIPLUS_FUNCTION(GdipImageForceValidation);
GDIPLUS_FUNCTION(GdipImageSelectActiveFrame);
GDIPLUS_FUNCTION(GdipLoadImageFromStream);
GDIPLUS_FUNCTION(GdipSetStringFormatAlign);
GDIPLUS_FUNCTION(GdipSetStringFormatLineAlign);
#undef GDIPLUS_FUNCTION

using UniqueImage = Owned<Gdiplus::GpImage*, GdipDisposeImage>;
using UniqueGraphics = Owned<Gdiplus::GpGraphics*, GdipDeleteGraphics>;
using UniqueFill = Owned<Gdiplus::GpBrush*, GdipDeleteBrush>;
using UniquePen = Owned<Gdiplus::GpPen*, GdipDeletePen>;

inline Gdiplus::RectF ToRectF(Box box) {
  return {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
          static_cast<float>(box.height)};
}

}  // namespace platform
