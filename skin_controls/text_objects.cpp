#include "skin_controls/text_objects.h"

#include <algorithm>
#include <cstdlib>

#include "skin_controls/utf16_text.h"

namespace skin {

using namespace platform;

namespace {

template <typename Object>
void Replace(std::shared_ptr<Object>& held, Object* handle, auto& deleteFunction) {
  held.reset();
  if (handle) held.reset(handle, std::ref(deleteFunction));
}

int StyleOf(const LOGFONTA& font) {
  int style = Gdiplus::FontStyleRegular;
  if (font.lfWeight == FW_SEMIBOLD || font.lfWeight == FW_BOLD) style |= Gdiplus::FontStyleBold;
  if (font.lfItalic == 1) style |= Gdiplus::FontStyleItalic;
  if (font.lfUnderline == 1) style |= Gdiplus::FontStyleUnderline;
  if (font.lfStrikeOut == 1) style |= Gdiplus::FontStyleStrikeout;
  return style;
}

}  // namespace

Gdiplus::Status SkinFont::Create(const std::string& familyName, float size, int style,
                                 Gdiplus::Unit unit) {
  SkinFontFamily family;
  family.CreateFromName(familyName);
  Gdiplus::GpFont* font = nullptr;
  const Gdiplus::Status status = GdipCreateFont(family.GetHandle(), size, style, unit, &font);
  Adopt(font);
  return status;
}

Gdiplus::Status SkinFont::FromDC(HDC dc) {
  Gdiplus::GpFont* font = nullptr;
  const Gdiplus::Status status = GdipCreateFontFromDC(dc, &font);
  Adopt(font);
  return status;
}

Gdiplus::GpFont* SkinFont::FromWindow(HWND window) {
  return FromHFont(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
}

Gdiplus::GpFont* SkinFont::FromHFont(HFONT font) {
  if (!font) return nullptr;
  LOGFONTA description{};
  GetObjectA(font, sizeof description, &description);
  // A name that fills the field has no terminator.
  const std::string face{description.lfFaceName, std::ranges::find(description.lfFaceName, '\0')};
  Create(face, static_cast<float>(std::abs(description.lfHeight)), StyleOf(description),
         Gdiplus::UnitPixel);
  return GetHandle();
}

void SkinFont::Adopt(Gdiplus::GpFont* font) { Replace(font_, font, GdipDeleteFont); }

Gdiplus::Status SkinFont::GetStyle(int& style) const {
  return GdipGetFontStyle(GetHandle(), &style);
}

Gdiplus::Status SkinFont::GetSize(float& size) const { return GdipGetFontSize(GetHandle(), &size); }

Gdiplus::Status SkinFont::GetUnit(Gdiplus::Unit& unit) const {
  return GdipGetFontUnit(GetHandle(), &unit);
}

Gdiplus::Status SkinFont::GetHeight(Gdiplus::GpGraphics* graphics, float& height) const {
  return GdipGetFontHeight(GetHandle(), graphics, &height);
}

void SkinStringFormat::Create(int flags, LANGID language) {
  Gdiplus::GpStringFormat* format = nullptr;
  GdipCreateStringFormat(flags, language, &format);
  Adopt(format);
}

void SkinStringFormat::SetAlign(Gdiplus::StringAlignment alignment) const {
  GdipSetStringFormatAlign(GetHandle(), alignment);
}

void SkinStringFormat::SetLineAlign(Gdiplus::StringAlignment alignment) const {
  GdipSetStringFormatLineAlign(GetHandle(), alignment);
}

void SkinStringFormat::SetAlignment(Gdiplus::StringAlignment alignment,
                                    Gdiplus::StringAlignment lineAlignment) const {
  SetAlign(alignment);
  SetLineAlign(lineAlignment);
}

void SkinStringFormat::Adopt(Gdiplus::GpStringFormat* format) {
  Replace(format_, format, GdipDeleteStringFormat);
}

Gdiplus::Status SkinFontFamily::CreateFromName(const std::string& name) {
  Gdiplus::GpFontFamily* family = nullptr;
  const Gdiplus::Status status =
      GdipCreateFontFamilyFromName(TextToUtf16(name).data(), nullptr, &family);
  Adopt(family);
  return status;
}

void SkinFontFamily::Adopt(Gdiplus::GpFontFamily* family) {
  Replace(family_, family, GdipDeleteFontFamily);
}

}  // namespace skin
