#include "platform/runtime/pic_box.h"

#include <png.h>

#include "platform/handles.h"

namespace platform {

bool PicBox::Create(HWND parent) {
  picture_ = {};
  return ChildUnit::Create(parent);
}

void PicBox::Set(Property property, const PropertyValue& value) {
  if (property != Property::Picture) return ChildUnit::Set(property, value);
  picture_ = Decode(std::get<Bytes>(value), window_.BackColor());
  Repaint();
}

// This libpng has no security patches: it must never see a file from outside the program.
PicBox::Picture PicBox::Decode(Bytes png, COLORREF background) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  image.format = PNG_FORMAT_BGR;

  Picture picture;
  BITMAPINFOHEADER& header = picture.format.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = static_cast<LONG>(image.width);
  header.biHeight = static_cast<LONG>(image.height);
  header.biPlanes = 1;
  header.biBitCount = 24;

  const LONG stride = (header.biWidth * 3 + 3) / 4 * 4;
  picture.pixels.resize(stride * image.height);
  const png_color beneath{GetRValue(background), GetGValue(background), GetBValue(background)};
  if (!png_image_finish_read(&image, &beneath, picture.pixels.data(), -stride, nullptr)) return {};
  return picture;
}

LRESULT PicBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT || picture_.pixels.empty()) {
    return ChildUnit::OnMessage(message, wParam, lParam);
  }
  const PaintDC dc{Handle()};
  const BITMAPINFOHEADER& header = picture_.format.bmiHeader;
  SetDIBitsToDevice(dc, 0, 0, header.biWidth, header.biHeight, 0, 0, 0, header.biHeight,
                    picture_.pixels.data(), &picture_.format, DIB_RGB_COLORS);
  return 0;
}

}  // namespace platform
