#include "skin_controls/tooltip.h"

#include <commctrl.h>

#include "skin_controls/skin_properties.h"

namespace skin {
namespace {

constexpr LPARAM kWidestTip = 1024;

// Ends with its thread.
HWND sharedToolTipWindow = nullptr;

void CreateToolTipWindow() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  sharedToolTipWindow = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", 0, 0, 0, 0, 0, nullptr,
                                        nullptr, nullptr, nullptr);
  SendMessageA(sharedToolTipWindow, TTM_SETMAXTIPWIDTH, 0, kWidestTip);
}

}  // namespace

void SetToolText(HWND control, std::string text, bool atCursor) {
  if (!sharedToolTipWindow) CreateToolTipWindow();

  TTTOOLINFOA tool{};
  // Common controls before version 6 refuse the whole record's size.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = control;
  tool.lpszText = text.data();

  const bool registered = prop::kToolTips.Get(control) != 0;
  if (!registered) {
    prop::kToolTips.Set(control, 1);
    tool.uFlags = atCursor ? TTF_SUBCLASS : TTF_SUBCLASS | TTF_CENTERTIP;
    GetClientRect(control, &tool.rect);
  }
  SendMessageA(sharedToolTipWindow, registered ? TTM_UPDATETIPTEXTA : TTM_ADDTOOLA, 0,
               reinterpret_cast<LPARAM>(&tool));
}

}  // namespace skin
