#include "skin_controls/layered_input.h"
#include "tests/skin_controls/host_fixture.h"

using namespace test;

TEST_CASE_FIXTURE(LayeredHost, "the composite has the direct skin children, the lowest on top") {
  std::ignore = AddControl(ControlType::Picture, {10, 10, 20, 20}, Solid(20, 20, kRed));
  HWND lower = AddControl(ControlType::Picture, {20, 10, 20, 20}, Solid(20, 20, kGreen)).GetHwnd();
  ShowWindow(lower, SW_HIDE);
  std::ignore = AddControl(ControlType::None, {50, 50, 9, 9}, Solid(9, 9, kBlue));
  std::ignore = AddControl(ControlType{7}, {60, 50, 9, 9}, Solid(9, 9, kBlue));
  SetParent(AddControl(ControlType::Picture, {0, 0, 9, 9}, Solid(9, 9, kBlue)).GetHwnd(), lower);

  CHECK(ExtentOf(kRed) == Box{10, 10, 10, 20});
  CHECK(ExtentOf(kGreen) == Box{20, 10, 20, 20});
  CHECK(ExtentOf(kBlue) == Box{});
  CHECK(PixelOf(Composite(), 100, 100) == kClear);
}

TEST_CASE_FIXTURE(LayeredHost, "the background fills the window, and controls blend over it") {
  CHECK(GetWindowLongA(host, GWL_EXSTYLE) == WS_EX_LAYERED);
  std::ignore = AddControl(ControlType::Picture, {10, 10, 20, 20}, Solid(20, 20, 0x80FF0000));
  CHECK(window.SetBackImageFromData(SolidPng(100, 60, kBlue)));
  CHECK_FALSE(window.SetBackImageFromData(ByteSet{1, 2, 3}));
  CHECK_FALSE(window.SetBackImage(nullptr));
  Show();
  CHECK(PumpUntil([&] { return ScreenPixel(host, 190, 110) == kBlue; }));
  CHECK(IsNear(ScreenPixel(host, 15, 15), 0xFF80007F));
}

TEST_CASE_FIXTURE(LayeredHost, "a refresh turns owner-drawn buttons into layered ones, only once") {
  HWND button = AddChild(host, "Button", {0, 0, 9, 9});
  const LONG own = GetWindowLongA(button, GWL_WNDPROC);
  HWND picture = AddControl(ControlType::Picture, {0, 0, 9, 9}).GetHwnd();
  PngControl control;
  for (int round = 0; round < 2; ++round) {
    control.MakeButton(button);
    CHECK(GetPropA(button, "PngControl_WndProc") != nullptr);
    window.Clone().RefreshControls();
    CHECK(GetWindowLongA(button, GWL_WNDPROC) == AsLong(&LayeredButtonProcEntry));
    CHECK(control.GetProperty("PngControl_WndProc") == 0);
    CHECK(control.GetProperty("PngControl_ChildWndProc") == own);
  }
  CHECK(GetPropA(picture, "PngControl_ChildWndProc") == nullptr);
}

TEST_CASE_FIXTURE(LayeredHost, "a composition frees all that it makes") {
  window.SetBackImage(Solid(9, 9, kWhite));
  std::ignore = AddButton();
  PngControl box = AddControl(ControlType::TextBox, {0, 60, 90, 20});
  box.Send(WM_SETFONT, AsLong(GetStockObject(DEFAULT_GUI_FONT)), 0);
  SetWindowTextA(box.GetHwnd(), "text");
  std::ignore = AddControl(ControlType::TextBox, {0, 90, 5, 5}, Solid(9, 9, kRed));
  const int gdiplusBefore = LiveGdiplusObjects();
  window.RefreshControls();
  const int gdiBefore = LiveGdiObjects();

  for (int i = 0; i < 5; ++i) window.RefreshControls();
  CHECK(LiveGdiplusObjects() == gdiplusBefore);
  CHECK(LiveGdiObjects() == gdiBefore);

  const MemoryDC provesTheCountSees{nullptr};
  CHECK(LiveGdiObjects() == gdiBefore + 1);
}

TEST_CASE_FIXTURE(LayeredHost,
                  "a window moves by the values given, and is harmless once destroyed") {
  window.Move(150);
  window.Move({}, {}, {}, 70);
  CHECK(WindowBox(host) == Box{150, 100, 200, 70});
  CHECK(window.Send(WM_NCHITTEST, 0, MAKELPARAM(160, 110)) == HTCLIENT);
  CHECK_FALSE(window.Attach(nullptr));

  DestroyWindow(host);
  CHECK(window.GetHandle() == host);
  for (PngWindow dead : {window, PngWindow{}}) {
    CHECK_FALSE(dead.IsValid());
    CHECK_FALSE(dead.SetBackImageFromData(SolidPng(1, 1, kRed)));
    CHECK(dead.Send(WM_NCHITTEST, 0, 0) == 0);
    dead.RefreshControls();
    ComposeSkin(dead.GetHandle());
  }
  CHECK(LiveGdiplusObjects() == 0);
}
