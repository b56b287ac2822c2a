#include "tests/skin_controls/host_fixture.h"

// After windows.h, which it needs.
#include <commctrl.h>

using namespace test;

TEST_CASE_FIXTURE(Host, "attaching hooks the host once, unless it is a skin control itself") {
  HWND picture = AddControl(ControlType::Picture, {0, 0, 50, 50}).GetHwnd();
  HWND button = AddButton().GetHwnd();
  CHECK(AsLong(GetPropA(host, "PngControl_WndProc")) == AsLong(&OwnProc));
  CHECK((GetWindowLongA(host, GWL_STYLE) & WS_CLIPCHILDREN) == 0);
  CHECK((GetWindowLongA(picture, GWL_STYLE) & WS_CLIPSIBLINGS) == 0);
  CHECK((GetWindowLongA(picture, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0);
  CHECK_FALSE(ModifyStyle(button, WS_BORDER, BS_OWNERDRAW));

  REQUIRE(ModifyStyle(picture, 0, WS_CLIPCHILDREN | WS_BORDER, SWP_FRAMECHANGED));
  RECT client{};
  GetClientRect(picture, &client);
  CHECK(client.right == 48);
  CHECK(PngControl{}.Attach(AddChild(picture, "Static", {})));
  CHECK(GetPropA(picture, "PngControl_WndProc") == nullptr);
  CHECK((GetWindowLongA(picture, GWL_STYLE) & WS_CLIPCHILDREN) == 0);
}

TEST_CASE_FIXTURE(Host, "the hook answers the colour requests of skin controls, and no others") {
  PngControl box = AddControl(ControlType::TextBox, {});
  box.SetProperty("PngControl_TextColor", RGB(255, 0, 0));
  const struct {
    UINT message;
    HWND control;
    bool answered;
  } cases[] = {{WM_CTLCOLOREDIT, box.GetHwnd(), true},
               {WM_CTLCOLORBTN, AddButton().GetHwnd(), true},
               {WM_CTLCOLORSCROLLBAR, box.GetHwnd(), false},
               {WM_CTLCOLORSTATIC, AddChild(host, "Static", {}), false}};
  for (const auto& row : cases) {
    const MemoryDC dc{nullptr};
    heard.clear();
    const LRESULT brush = SendMessageA(host, row.message, AsLong<HDC>(dc), AsLong(row.control));
    CHECK(heard.empty() == row.answered);
    CHECK((brush == AsLong(GetStockObject(NULL_BRUSH))) == row.answered);
    CHECK((GetBkMode(dc) == TRANSPARENT) == row.answered);
    CHECK((GetTextColor(dc) == RGB(255, 0, 0)) == (row.message == WM_CTLCOLOREDIT));
  }
}

TEST_CASE_FIXTURE(Host, "the hook repaints changed text boxes and custom-drawn buttons") {
  HWND box = AddControl(ControlType::TextBox, {100, 20, 50, 20}).GetHwnd();
  PngControl button = AddButton();
  Show();
  heard.clear();
  for (const int code : {EN_CHANGE, EN_HSCROLL, EN_VSCROLL, EN_UPDATE}) {
    ValidateRect(box, nullptr);
    SendMessageA(host, WM_COMMAND, MAKEWPARAM(0, code), AsLong(box));
    CHECK(GetUpdateRect(box, nullptr, FALSE) == (code != EN_UPDATE));
  }
  button.SetProperty("Tavik_DrawState", 2);
  NMHDR header{button.GetHwnd(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
  SendMessageA(host, WM_NOTIFY, 0, AsLong(&header));
  CHECK(PixelOf(WindowDC{host}, 30, 30) == kBlue);
  CHECK(std::ranges::count(heard, WM_COMMAND) == 4);
  CHECK(std::ranges::count(heard, WM_NOTIFY) == 1);
}
