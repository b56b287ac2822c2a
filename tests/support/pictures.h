// Making PNG files, and reading pixels back. Colours are ARGB.
#pragma once

#include <functional>

#include "platform/bytes.h"
#include "platform/gdiplus_api.h"

namespace test {

using Gdiplus::ARGB;

inline constexpr ARGB kClear = 0;
inline constexpr ARGB kBlack = 0xFF000000;
inline constexpr ARGB kWhite = 0xFFFFFFFF;
inline constexpr ARGB kRed = 0xFFFF0000;
inline constexpr ARGB kGreen = 0xFF00FF00;
inline constexpr ARGB kBlue = 0xFF0000FF;
inline constexpr ARGB kYellow = 0xFFFFFF00;

platform::ByteSet SolidPng(int width, int height, ARGB color);

// The same file, claiming a resolution.
platform::ByteSet WithDpi(platform::ByteSet png, int dpi);

ARGB PixelOf(Gdiplus::GpImage* image, int x, int y);
ARGB PixelOf(HDC dc, int x, int y);

// What the user sees at that point of the window.
ARGB ScreenPixel(HWND window, int x, int y);

// The smallest box around the pixels within the area that match; empty if none does.
platform::Box Extent(Gdiplus::GpImage* image, platform::Box area,
                     const std::function<bool(ARGB)>& matches);

// Equal but for rounding.
bool IsNear(ARGB a, ARGB b);

}  // namespace test
