#include "platform/runtime/top_window.h"

#include "platform/handles.h"
#include "platform/runtime/events.h"

namespace platform {
namespace {

// A window that was shown before its owner can end up beneath it (Wine loses the link when the
// owner becomes layered). Showing it once more puts it back on top.
BOOL CALLBACK ShowAgainIfOwnedBy(HWND window, LPARAM owner) {
  if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && IsWindowVisible(window)) {
    ShowWindow(window, SW_HIDE);
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
  }
  return TRUE;
}

}  // namespace

COLORREF TopWindow::BackColor() const { return backColor_.value_or(GetSysColor(COLOR_BTNFACE)); }

bool TopWindow::Load(HWND owner) {
  if (Handle()) {
    BringWindowToTop(Handle());
    SetActiveWindow(Handle());
    return true;
  }
  if (!Create(owner)) return false;
  for (const Event event : {Event::Created, Event::Moved, Event::Resized}) RaiseEvent(Id(), event);
  Show();
  // Not left to WM_ACTIVATE, which comes before anything is on the screen, and may not come at all
  // while the user works in another program.
  RaiseEvent(Id(), Event::FirstActivated);
  return true;
}

bool TopWindow::Create(HWND owner) {
  const EventsWithheld withheld;
  const auto [width, height] = stored_.size;
  const Box centred{(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                    (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height};
  backColor_.reset();
  if (!CreateHandle(L"RuntimeWindow", L"", WS_POPUP, 0, centred, owner)) return false;
  ++loadedCount_;

  for (const auto& unit : units_) {
    if (!unit->Create(Handle())) {
      DestroyWindow(Handle());
      return false;
    }
  }
  return true;
}

void TopWindow::Show() {
  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
  EnumThreadWindows(GetCurrentThreadId(), ShowAgainIfOwnedBy, reinterpret_cast<LPARAM>(Handle()));
}

int TopWindow::Get(Property property) const {
  if (property != Property::WindowState) return UnitObject::Get(property);
  return IsIconic(Handle()) ? kWindowMinimized : kWindowNormal;
}

void TopWindow::Set(Property property, const PropertyValue& value) {
  if (property != Property::BackColor) return UnitObject::Set(property, value);
  backColor_ = std::get<COLORREF>(value);
  InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT TopWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOVE:
      RaiseEvent(Id(), Event::Moved);
      return 0;
    case WM_SIZE:
      RaiseEvent(Id(), Event::Resized);
      return 0;
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return TRUE;
    case WM_MOUSEACTIVATE:
      return ActivateOwnerInstead() ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) OnButtonClicked(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (stored_.dragBySurface) DragBySurface(message, lParam);
      return 0;
    case WM_NCDESTROY:
      // The quit message also ends the loop of a message box that is still open.
      if (--loadedCount_ == 0) PostQuitMessage(0);
      [[fallthrough]];
    default:
      return UnitObject::OnMessage(message, wParam, lParam);
  }
}

void TopWindow::EraseBackground(HDC dc) const {
  RECT area{};
  GetClientRect(Handle(), &area);
  const UniqueBrush brush{CreateSolidBrush(BackColor())};
  FillRect(dc, &area, brush);
}

void TopWindow::OnButtonClicked(HWND button) const {
  for (const auto& unit : units_) {
    if (button && unit->Handle() == button) RaiseEvent(unit->Id(), Event::Clicked);
  }
}

}  // namespace platform
