#include "skin_controls/control_drawing.h"

#include <algorithm>

#include "skin_controls/button_state.h"
#include "skin_controls/image_placement.h"
#include "skin_controls/paints.h"
#include "skin_controls/text_objects.h"
#include "skin_controls/utf16_text.h"

namespace skin {

using namespace platform;

namespace {

constexpr float kTextInset = 2;

// False if the image was too large and had to be cut.
bool DrawImage(HWND control, Gdiplus::GpGraphics* graphics, SkinImage image, Box box) {
  if (!image) return true;
  const Placement placement = prop::kBackType.Get(control);
  const SIZE size = ImageSize(image);
  if (placement == Placement::Stretch || placement == Placement::Fit ||
      (size.cx <= box.width && size.cy <= box.height)) {
    DrawPlaced(graphics, image, box, placement);
    return true;
  }
  const Gdiplus::RectF area = ToRectF(
      {box.left, box.top, std::min<int>(box.width, size.cx), std::min<int>(box.height, size.cy)});
  // Without a target size, GDI+ would scale the image by the resolution that its file claims.
  GdipDrawImageRectRect(graphics, image, area.X, area.Y, area.Width, area.Height, 0, 0, area.Width,
                        area.Height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
  return false;
}

void DrawWindowText(HWND control, Gdiplus::GpGraphics* graphics, Gdiplus::RectF area) {
  const std::vector<wchar_t> text = TextToUtf16(GetControlText(control));
  const int length = static_cast<int>(text.size()) - 1;
  if (length <= 0) return;

  SkinFont font;
  font.FromWindow(control);
  SkinStringFormat format;
  format.Create(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoFitBlackBox);
  format.SetAlignment(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter);
  const UniqueFill fill = MakeFill(prop::kTextColor.Get(control));
  area.Inflate(-kTextInset, -kTextInset);
  GdipDrawString(graphics, text.data(), length, font.GetHandle(), &area, format.GetHandle(), fill);
}

void DrawTextBox(HWND control, Gdiplus::GpGraphics* graphics, Box box) {
  const Gdiplus::RectF area = ToRectF(box);
  if (const COLORREF color = prop::kBackColor.Get(control); color != kNoColor) {
    const UniqueFill fill = MakeFill(color, prop::kBackAlpha.Get(control));
    GdipFillRectangle(graphics, fill, area.X, area.Y, area.Width, area.Height);
  }
  // A box whose image had to be cut gets neither border nor text.
  if (!DrawImage(control, graphics, prop::kBackImage.Get(control), box)) return;
  if (const COLORREF color = prop::kBorderColor.Get(control); color != kNoColor) {
    const UniquePen pen = MakePen(color, prop::kBorderAlpha.Get(control));
    GdipDrawRectangle(graphics, pen, area.X, area.Y, area.Width, area.Height);
  }
  DrawWindowText(control, graphics, area);
}

}  // namespace

void DrawControl(HWND host, HWND control, Gdiplus::GpGraphics* graphics) {
  const Box box = WindowBox(control, host);
  switch (prop::kType.Get(control)) {
    case ControlType::Picture:
      DrawImage(control, graphics, prop::kBackImage.Get(control), box);
      break;
    case ControlType::Button:
      DrawImage(control, graphics, GetStateImage(control, GetDrawState(control)), box);
      break;
    case ControlType::TextBox:
      DrawTextBox(control, graphics, box);
      break;
    default:
      break;
  }
}

std::string GetControlText(HWND control) {
  // Windows may overstate the length.
  const int length = GetWindowTextLengthA(control);
  if (length <= 0) return {};
  std::string text(length, ' ');
  text.resize(GetWindowTextA(control, text.data(), length + 1));
  return text;
}

}  // namespace skin
