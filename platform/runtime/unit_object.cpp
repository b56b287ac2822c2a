#include "platform/runtime/unit_object.h"

namespace platform {
namespace {

constexpr WORD kProgramIconId = 1;

void EnsureClass(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSW windowClass{};
  if (GetClassInfoW(nullptr, name, &windowClass) || GetClassInfoW(instance, name, &windowClass)) {
    return;
  }
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIconId));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassW(&windowClass);
}

}  // namespace

int UnitObject::Get(Property property) const {
  switch (property) {
    case Property::Left:
      return Bounds().left;
    case Property::Top:
      return Bounds().top;
    default:
      return 0;
  }
}

void UnitObject::Set(Property property, const PropertyValue& value) {
  switch (property) {
    case Property::Top:
      Move(Bounds().left, std::get<int>(value));
      break;
    case Property::Visible:
      ShowWindow(handle_, std::get<bool>(value) ? SW_SHOWNA : SW_HIDE);
      break;
    case Property::Disabled:
      // Windows would leave no window with the focus, and Esc and Tab would be dead.
      if (std::get<bool>(value) && GetFocus() == handle_) SetFocus(GetParent(handle_));
      EnableWindow(handle_, !std::get<bool>(value));
      break;
    case Property::Caption:
      // Not SetWindowTextW: an ANSI subclass would squeeze the text through the code page.
      DefWindowProcW(handle_, WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(std::get<std::wstring>(value).c_str()));
      break;
    default:
      break;
  }
}

void UnitObject::Move(int left, int top) {
  SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool UnitObject::CreateHandle(const wchar_t* className, const wchar_t* text, DWORD style,
                              DWORD exStyle, Box box, HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  EnsureClass(instance, className);
  handle_ = CreateWindowExW(exStyle, className, text, style, box.left, box.top, box.width,
                            box.height, parent, nullptr, instance, nullptr);
  if (!handle_) return false;
  SetWindowLongW(handle_, GWL_USERDATA, reinterpret_cast<LONG>(this));
  classProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongW(handle_, GWL_WNDPROC, reinterpret_cast<LONG>(WindowProc)));
  return true;
}

Box UnitObject::Bounds() const {
  return handle_ ? WindowBox(handle_, GetAncestor(handle_, GA_PARENT)) : storedBox_;
}

LRESULT UnitObject::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcW(classProc_, handle_, message, wParam, lParam);
  if (message == WM_NCDESTROY) handle_ = nullptr;
  return result;
}

LRESULT CALLBACK UnitObject::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<UnitObject*>(GetWindowLongW(handle, GWL_USERDATA));
  return self->OnMessage(message, wParam, lParam);
}

}  // namespace platform
