#include "platform/runtime/trans_label.h"

#include "platform/handles.h"
#include "platform/window_text.h"

namespace platform {

bool TransLabel::Create(HWND parent) {
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font_, &font_);
  // Under a Western code page the default character set draws Chinese as empty boxes.
  font_.lfCharSet = GB2312_CHARSET;
  // Smoothed edges would blend with the window's colour and, where that is keyed out, stay behind
  // as a fringe.
  font_.lfQuality = NONANTIALIASED_QUALITY;
  return ChildUnit::Create(parent);
}

void TransLabel::Set(Property property, const PropertyValue& value) {
  if (property == Property::Font) {
    SetFontMember(value);
  } else {
    ChildUnit::Set(property, value);
  }
  Repaint();
}

void TransLabel::SetFontMember(const PropertyValue& member) {
  if (const auto* face = std::get_if<FontFaceName>(&member)) {
    lstrcpynW(font_.lfFaceName, face->name.c_str(), LF_FACESIZE);
  } else {
    const WindowDC dc{Handle()};
    font_.lfHeight = -MulDiv(std::get<FontSize>(member).points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  }
}

LRESULT TransLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return ChildUnit::OnMessage(message, wParam, lParam);
  Paint();
  return 0;
}

void TransLabel::Paint() const {
  const std::wstring caption = WindowText(Handle());
  RECT area{};
  GetClientRect(Handle(), &area);

  const PaintDC dc{Handle()};
  const UniqueFont font{CreateFontIndirectW(&font_)};
  const ScopedSelection selection{dc, font};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Stored().textColor);
  DrawTextW(dc, caption.c_str(), -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace platform
