#include "platform/runtime/timer_unit.h"

#include "platform/runtime/events.h"

namespace platform {

constexpr UINT_PTR kTimerId = 1;

bool TimerUnit::Create(HWND parent) {
  periodMs_ = 0;
  return ChildUnit::Create(parent);
}

void TimerUnit::Set(Property property, const PropertyValue& value) {
  if (property != Property::Period) return ChildUnit::Set(property, value);

  // SetTimer would restart the period that is running.
  if (std::get<int>(value) == periodMs_) return;
  periodMs_ = std::get<int>(value);
  if (periodMs_ > 0) {
    SetTimer(Handle(), kTimerId, periodMs_, nullptr);
  } else {
    KillTimer(Handle(), kTimerId);
  }
}

LRESULT TimerUnit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return ChildUnit::OnMessage(message, wParam, lParam);
  RaiseEvent(Id(), Event::Tick);
  return 0;
}

}  // namespace platform
