#include "skin_controls/owner_button_painting.h"

#include <optional>

#include "skin_controls/button_state.h"
#include "skin_controls/image_placement.h"

namespace skin {

using namespace platform;

namespace {

HBITMAP GetCacheBitmap(HWND window) { return prop::kCacheBitmap.Get(window); }

// Each snapshot deletes the one before it; the last stays until the process ends.
HBITMAP CaptureBackground(HWND window, HDC dc) {
  const Box whole = WholeWindow(window);
  if (HBITMAP previous = GetCacheBitmap(window)) DeleteObject(previous);

  const MemoryDC memory{dc};
  HBITMAP snapshot = CreateCompatibleBitmap(dc, whole.width, whole.height);
  const ScopedSelection selection{memory, snapshot};
  BitBlt(memory, 0, 0, whole.width, whole.height, dc, 0, 0, SRCCOPY);
  prop::kCacheBitmap.Set(window, snapshot);
  return snapshot;
}

void DrawButton(HWND window, HBITMAP snapshot, HDC dc, Box whole) {
  UniqueGraphics graphics;
  GdipCreateFromHDC(dc, graphics.Out());
  UniqueImage beneath;
  GdipCreateBitmapFromHBITMAP(snapshot, nullptr, beneath.Out<Gdiplus::GpBitmap*>());
  DrawPlaced(graphics, beneath, whole, Placement::Stretch);
  if (SkinImage image = GetStateImage(window, GetDrawState(window))) {
    DrawPlaced(graphics, image, whole, prop::kBackType.Get(window));
  }
}

}  // namespace

void OwnerButtonOnPaint(HWND window) {
  const PaintDC dc{window};
  CaptureBackground(window, dc);
  PaintOwnerButton(window, dc);
}

void PaintOwnerButton(HWND window, HDC dc) {
  HBITMAP snapshot = GetCacheBitmap(window);
  if (!snapshot) return;
  std::optional<WindowDC> ownDC;
  if (!dc) dc = ownDC.emplace(window);

  const Box whole = WholeWindow(window);
  const MemoryDC memory{dc};
  const UniqueBitmap buffer{CreateCompatibleBitmap(dc, whole.width, whole.height)};
  const ScopedSelection selection{memory, buffer};
  DrawButton(window, snapshot, memory, whole);
  BitBlt(dc, 0, 0, whole.width, whole.height, memory, 0, 0, SRCCOPY);
}

}  // namespace skin
