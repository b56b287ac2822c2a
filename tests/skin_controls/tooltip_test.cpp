#include "tests/skin_controls/host_fixture.h"

// After windows.h, which it needs.
#include <commctrl.h>

using namespace test;

TEST_CASE_FIXTURE(Host,
                  "controls share one tooltip window, and a second call changes only the text") {
  PngControl first = AddButton();
  PngControl second = AddButton();
  first.SetToolTip("old");
  second.SetToolTip("centred", false);
  first.Move({}, {}, 99);
  first.SetToolTip("new", false);

  HWND tips = FindWindowA(TOOLTIPS_CLASSA, nullptr);
  CHECK(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0) == 2);
  CHECK(SendMessageA(tips, TTM_GETMAXTIPWIDTH, 0, 0) == 1024);
  CHECK(first.GetProperty("Tavik_ToolTips") == 1);
  const auto describe = [&](const PngControl& control) {
    char text[80]{};
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = control.GetHwnd();
    tool.lpszText = text;
    SendMessageA(tips, TTM_GETTOOLINFOA, 0, AsLong(&tool));
    return std::tuple{std::string{text}, tool.uFlags, tool.rect.right};
  };
  CHECK(describe(first) == std::tuple{"new", 0x10U, 40});
  CHECK(describe(second) == std::tuple{"centred", 0x12U, 40});
}
