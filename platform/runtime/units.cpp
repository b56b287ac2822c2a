#include "platform/runtime/units.h"

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/ui_thread.h"
#include "platform/runtime/unit_registry.h"

namespace platform {

void LoadStartWindow(Unit window) {
  if (!FindTopWindow(window).Load(nullptr)) RaiseRuntimeError(0, L"载入启动窗口失败");
}

bool LoadWindow(Unit window, Unit parent) {
  return FindTopWindow(window).Load(GetUnitWindowHandle(parent));
}

void DestroyUnit(Unit window) {
  if (HWND handle = FindUnit(window).Handle()) PostMessageW(handle, WM_CLOSE, 0, 0);
}

bool IsUnitCreated(Unit unit) { return FindUnit(unit).Handle() != nullptr; }

HWND GetUnitWindowHandle(Unit unit) {
  if (!IsUnitCreated(unit)) RaiseMissingUnit();
  return FindUnit(unit).Handle();
}

int GetUnitProperty(Unit unit, Property property) { return FindUnit(unit).Get(property); }

void SetUnitProperty(Unit unit, Property property, const PropertyValue& value) {
  RunOnUiThread([&] {
    if (IsUnitCreated(unit)) FindUnit(unit).Set(property, value);
  });
}

void MoveUnit(Unit unit, int left, int top) { FindUnit(unit).Move(left, top); }

void RefreshUnit(Unit unit) {
  if (HWND handle = FindUnit(unit).Handle()) UpdateWindow(handle);
}

}  // namespace platform
