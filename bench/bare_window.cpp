// The yardstick: a program that does nothing but compose one 800 x 580 PNG into a layered window,
// at its start and on each WM_MOUSELEAVE. It uses none of the product's code.
#include <windows.h>

// After windows.h, which it needs.
#include <gdiplus.h>

#include <algorithm>

#include "resources/builtin_images.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 580;

GpImage* background = nullptr;

void DrawWhole(GpGraphics* graphics, GpImage* image) {
  GdipDrawImageRect(graphics, image, 0, 0, kWidth, kHeight);
  GdipDeleteGraphics(graphics);
}

void Compose(HWND window) {
  GpBitmap* composite = nullptr;
  GpGraphics* graphics = nullptr;
  GdipCreateBitmapFromScan0(kWidth, kHeight, 0, PixelFormat32bppARGB, nullptr, &composite);
  GdipGetImageGraphicsContext(composite, &graphics);
  DrawWhole(graphics, background);

  HDC screen = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
                          {}};
  HBITMAP dib = CreateDIBSection(memory, &format, DIB_RGB_COLORS, nullptr, nullptr, 0);
  SelectObject(memory, dib);
  GdipCreateFromHDC(memory, &graphics);
  DrawWhole(graphics, composite);

  SIZE size{kWidth, kHeight};
  POINT origin{};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, screen, nullptr, &size, memory, &origin, 0, &blend, ULW_ALPHA);
  DeleteDC(memory);
  DeleteObject(dib);
  ReleaseDC(window, screen);
  GdipDisposeImage(composite);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSELEAVE) Compose(window);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/,
                   int /*show*/) {
  ULONG_PTR token = 0;
  const GdiplusStartupInput input;
  GdiplusStartup(&token, &input, nullptr);
  const auto png = resources::builtinStartBackground;
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, png.size());
  std::ranges::copy(png, static_cast<BYTE*>(block));
  IStream* stream = nullptr;
  CreateStreamOnHGlobal(block, FALSE, &stream);
  GdipLoadImageFromStream(stream, &background);

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(WS_EX_LAYERED, windowClass.lpszClassName, L"Bare", WS_POPUP, 112,
                                94, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
  Compose(window);
  ShowWindow(window, SW_SHOW);
  for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  return 0;
}
