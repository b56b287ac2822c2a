#include "tests/support/pictures.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>

namespace test {

using namespace platform;

namespace {

EXTERNAL_FUNCTION(kGdiplusLibrary, Gdiplus::DllExports, GdipBitmapGetPixel);

}  // namespace

ByteSet SolidPng(int width, int height, ARGB color) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_BGRA;
  const std::vector<ARGB> pixels(image.width * image.height, color);
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  ByteSet png(size);
  png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr);
  png.resize(size);
  return png;
}

ByteSet WithDpi(ByteSet png, int dpi) {
  constexpr int kAfterHeader = 33;
  ByteSet chunk{0, 0, 0, 9, 'p', 'H', 'Y', 's', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  png_save_uint_32(&chunk[8], dpi * 10000 / 254);
  png_save_uint_32(&chunk[12], dpi * 10000 / 254);
  png_save_uint_32(&chunk[17], crc32(0, &chunk[4], 13));
  png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return png;
}

ARGB PixelOf(Gdiplus::GpImage* image, int x, int y) {
  ARGB color = 0xBADC0107;
  GdipBitmapGetPixel(static_cast<Gdiplus::GpBitmap*>(image), x, y, &color);
  return color;
}

ARGB PixelOf(HDC dc, int x, int y) {
  const COLORREF color = GetPixel(dc, x, y);
  return color == CLR_INVALID
             ? kClear
             : Gdiplus::Color{GetRValue(color), GetGValue(color), GetBValue(color)}.GetValue();
}

ARGB ScreenPixel(HWND window, int x, int y) {
  const Box box = WindowBox(window);
  return PixelOf(WindowDC{nullptr}, box.left + x, box.top + y);
}

Box Extent(Gdiplus::GpImage* image, Box area, const std::function<bool(ARGB)>& matches) {
  RECT found{};
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      const RECT pixel{x, y, x + 1, y + 1};
      if (matches(PixelOf(image, x, y))) UnionRect(&found, &found, &pixel);
    }
  }
  return {found.left, found.top, found.right - found.left, found.bottom - found.top};
}

bool IsNear(ARGB a, ARGB b) {
  return std::ranges::all_of(std::initializer_list<int>{0, 8, 16, 24}, [&](int shift) {
    return std::abs(static_cast<BYTE>(a >> shift) - static_cast<BYTE>(b >> shift)) <= 2;
  });
}

}  // namespace test
