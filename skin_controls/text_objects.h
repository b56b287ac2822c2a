// Owners of what GDI+ needs to draw text: a font, a string format and a font family.
//
// Each holds one handle or none. Clones share the handle, and the last of them to let go deletes
// it. GetHandle only lends it; Adopt takes it over.
#pragma once

#include <memory>
#include <string>

#include "platform/gdiplus_api.h"

namespace skin {

class SkinFont {
 public:
  ~SkinFont() { Release(); }

  void Release() { Free(); }
  [[nodiscard]] SkinFont Clone() const { return *this; }
  void Free() { font_.reset(); }

  // The font held before is gone even if GDI+ makes none.
  Gdiplus::Status Create(const std::string& familyName, float size, int style, Gdiplus::Unit unit);
  Gdiplus::Status FromDC(HDC dc);

  // Both give the new font, sized in pixels. Without a GDI font they give null and change nothing.
  Gdiplus::GpFont* FromWindow(HWND window);
  Gdiplus::GpFont* FromHFont(HFONT font);

  [[nodiscard]] Gdiplus::GpFont* GetHandle() const { return font_.get(); }
  void Adopt(Gdiplus::GpFont* font);

  Gdiplus::Status GetStyle(int& style) const;
  Gdiplus::Status GetSize(float& size) const;
  Gdiplus::Status GetUnit(Gdiplus::Unit& unit) const;
  Gdiplus::Status GetHeight(Gdiplus::GpGraphics* graphics, float& height) const;

 private:
  std::shared_ptr<Gdiplus::GpFont> font_;
};

class SkinStringFormat {
 public:
  ~SkinStringFormat() { Release(); }

  void Release() { Free(); }
  [[nodiscard]] SkinStringFormat Clone() const { return *this; }
  void Free() { format_.reset(); }

  void Create(int flags = 0, LANGID language = LANG_NEUTRAL);
  void SetAlign(Gdiplus::StringAlignment alignment) const;
  void SetLineAlign(Gdiplus::StringAlignment alignment) const;
  void SetAlignment(Gdiplus::StringAlignment alignment,
                    Gdiplus::StringAlignment lineAlignment) const;

  void Adopt(Gdiplus::GpStringFormat* format);
  [[nodiscard]] Gdiplus::GpStringFormat* GetHandle() const { return format_.get(); }

 private:
  std::shared_ptr<Gdiplus::GpStringFormat> format_;
};

class SkinFontFamily {
 public:
  ~SkinFontFamily() { Release(); }

  void Release() { Free(); }
  [[nodiscard]] SkinFontFamily Clone() const { return *this; }
  void Free() { family_.reset(); }

  Gdiplus::Status CreateFromName(const std::string& name);

  [[nodiscard]] Gdiplus::GpFontFamily* GetHandle() const { return family_.get(); }
  void Adopt(Gdiplus::GpFontFamily* family);

 private:
  std::shared_ptr<Gdiplus::GpFontFamily> family_;
};

}  // namespace skin
