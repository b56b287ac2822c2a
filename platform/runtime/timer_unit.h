// The Timer unit: raises Tick once in each Period. Internal to the runtime.
#pragma once

#include "platform/runtime/child_unit.h"

namespace platform {

class TimerUnit : public ChildUnit {
 public:
  using ChildUnit::ChildUnit;

  bool Create(HWND parent) override;
  void Set(Property property, const PropertyValue& value) override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  int periodMs_ = 0;
};

}  // namespace platform
