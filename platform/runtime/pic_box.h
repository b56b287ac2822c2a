// The PicBox unit: shows a PNG picture at its top-left corner. Internal to the runtime.
#pragma once

#include "platform/runtime/top_window.h"

namespace platform {

class PicBox : public ChildUnit {
 public:
  PicBox(const UnitTemplate& stored, const TopWindow& window)
      : ChildUnit{stored}, window_{window} {}

  bool Create(HWND parent) override;
  void Set(Property property, const PropertyValue& value) override;

 private:
  // A bottom-up 24-bit DIB; no pixels means no picture.
  struct Picture {
    BITMAPINFO format{};
    ByteSet pixels;
  };

  static Picture Decode(Bytes png, COLORREF background);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  const TopWindow& window_;
  Picture picture_;
};

}  // namespace platform
