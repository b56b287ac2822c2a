// The TransLabel unit: one line of text without a background, left aligned and vertically centred.
// Internal to the runtime.
#pragma once

#include "platform/runtime/child_unit.h"

namespace platform {

class TransLabel : public ChildUnit {
 public:
  using ChildUnit::ChildUnit;

  bool Create(HWND parent) override;
  void Set(Property property, const PropertyValue& value) override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SetFontMember(const PropertyValue& member);
  void Paint() const;

  LOGFONTW font_{};
};

}  // namespace platform
