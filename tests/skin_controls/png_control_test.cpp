#include "tests/skin_controls/host_fixture.h"

// After windows.h, which it needs.
#include <commctrl.h>

using namespace test;

TEST_CASE_FIXTURE(Host, "a control moves by the values given, within a host that has a caption") {
  ModifyStyle(host, 0, WS_CAPTION, SWP_FRAMECHANGED);
  PngControl button = AddButton();
  button.Move(5);
  CHECK(WindowBox(button.GetHwnd(), host) == Box{5, 20, 40, 30});
  button.Clone().Move({}, {}, 70);
  button.Move();
  CHECK(WindowBox(button.GetHwnd(), host) == Box{5, 20, 70, 30});
}

TEST_CASE_FIXTURE(Host, "an unbound or destroyed control gives false or 0, and makes nothing") {
  const PngControl destroyed = AddButton();
  DestroyWindow(destroyed.GetHwnd());
  Show();
  const int before = LiveGdiplusObjects();
  for (PngControl dead : {destroyed, PngControl{}}) {
    CHECK_FALSE(dead.MakeButton(destroyed.GetHwnd()));
    CHECK(dead.CreateButton(nullptr, 0, 0, 9, 9, "") == nullptr);
    CHECK_FALSE(dead.IsValid());
    CHECK_FALSE(dead.SetProperty("PngControl_Type", 3));
    CHECK(dead.GetProperty("PngControl_Type") == 0);
    CHECK(dead.Send(WM_GETTEXTLENGTH, 0, 0) == 0);
    dead.SetStateImagesFromData(SolidPng(1, 1, kRed));
    dead.SetToolTip("tip");
    dead.Move(1, 2, 3, 4);
    dead.Redraw();
  }
  CHECK(LiveGdiplusObjects() == before);
  CHECK(FindWindowA(TOOLTIPS_CLASSA, nullptr) == nullptr);
  CHECK_FALSE(GetUpdateRect(host, nullptr, FALSE));
}
