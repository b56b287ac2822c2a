#include "platform/runtime/child_unit.h"

namespace platform {
namespace {

// In the order of UnitType.
constexpr const wchar_t* kClassNames[] = {L"Button",     L"Timer",      L"PicBox",
                                          L"TransLabel", L"CartoonBox", L"CartoonObject"};

}  // namespace

bool ChildUnit::Create(HWND parent) {
  DWORD style = WS_CHILD;
  if (stored_.flags & kVisible) style |= WS_VISIBLE;
  if (stored_.flags & kTabStop) style |= WS_TABSTOP;
  const DWORD exStyle = stored_.type == UnitType::TransLabel ? WS_EX_TRANSPARENT : 0;
  return CreateHandle(kClassNames[static_cast<int>(stored_.type)], stored_.caption, style, exStyle,
                      stored_.box, parent);
}

void ChildUnit::Repaint() const {
  const RECT area = Bounds().ToRect();
  RedrawWindow(GetParent(Handle()), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace platform
