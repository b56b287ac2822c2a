#include "skin_controls/composition.h"

#include "skin_controls/caret.h"
#include "skin_controls/control_drawing.h"
#include "skin_controls/image_placement.h"

namespace skin {

using namespace platform;

namespace {

UniqueImage BuildComposite(HWND host) {
  const Box whole = WholeWindow(host);
  UniqueImage composite;
  GdipCreateBitmapFromScan0(whole.width, whole.height, 0, PixelFormat32bppARGB, nullptr,
                            composite.Out<Gdiplus::GpBitmap*>());
  if (!composite) return composite;

  UniqueGraphics graphics;
  GdipGetImageGraphicsContext(composite, graphics.Out());
  if (SkinImage background = prop::kBackImage.Get(host)) {
    DrawPlaced(graphics, background, whole, Placement::Stretch);
  }
  // So where two controls overlap, the lower one in the z-order is seen.
  for (HWND control : SkinControlsOf(host)) DrawControl(host, control, graphics);
  return composite;
}

UniqueBitmap CreateAlphaDib(HDC dc, SIZE size) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size.cx;
  format.bmiHeader.biHeight = size.cy;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  format.bmiHeader.biSizeImage = size.cx * size.cy * 4;
  return UniqueBitmap{CreateDIBSection(dc, &format, DIB_RGB_COLORS, nullptr, nullptr, 0)};
}

}  // namespace

void ComposeSkin(HWND host, UniqueImage* handBack) {
  UniqueImage composite = BuildComposite(host);
  if (handBack) {
    *handBack = std::move(composite);
  } else {
    PresentLayered(host, composite, false);
    if (host && host == caretOwnerWindow) CacheComposite(std::move(composite));
  }
}

void PresentLayered(HWND host, Gdiplus::GpImage* image, bool drawCaret) {
  if (!IsWindow(host) || !image) return;
  const Box whole = WholeWindow(host);
  SIZE size{whole.width, whole.height};

  const WindowDC screen{host};
  const MemoryDC memory{screen};
  const UniqueBitmap dib = CreateAlphaDib(memory, size);
  const ScopedSelection selection{memory, dib};
  {
    // GDI+ writes premultiplied alpha into a 32-bit DIB, as UpdateLayeredWindow wants it.
    UniqueGraphics graphics;
    GdipCreateFromHDC(memory, graphics.Out());
    DrawPlaced(graphics, image, whole, Placement::Natural);
    if (drawCaret) DrawEditCaret(host, focusedTextBox, graphics);
  }
  POINT origin{};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(host, screen, nullptr, &size, memory, &origin, 0, &blend, ULW_ALPHA);
}

std::vector<HWND> SkinControlsOf(HWND host) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (prop::kType.Get(child) != ControlType::None) controls.push_back(child);
  }
  return controls;
}

}  // namespace skin
