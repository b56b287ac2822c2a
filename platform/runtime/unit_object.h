// What windows and units have in common: an id, a Windows window while they are loaded, and the
// basic properties. Internal to the runtime.
#pragma once

#include "platform/runtime/properties.h"
#include "platform/runtime/templates.h"

namespace platform {

class UnitObject {
 public:
  UnitObject(Unit id, Box storedBox) : id_{id}, storedBox_{storedBox} {}
  UnitObject(const UnitObject&) = delete;
  UnitObject& operator=(const UnitObject&) = delete;
  virtual ~UnitObject() = default;

  [[nodiscard]] Unit Id() const { return id_; }
  [[nodiscard]] HWND Handle() const { return handle_; }

  [[nodiscard]] virtual int Get(Property property) const;
  virtual void Set(Property property, const PropertyValue& value);
  void Move(int left, int top);

 protected:
  // Registers the class unless Windows has it. OnMessage sees what is sent after the creation.
  bool CreateHandle(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                    Box box, HWND parent);

  // In the parent's client area for a unit, on the screen for a window.
  [[nodiscard]] Box Bounds() const;

  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  Unit id_;
  Box storedBox_;
  HWND handle_ = nullptr;
  WNDPROC classProc_ = nullptr;
};

}  // namespace platform
