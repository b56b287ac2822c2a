#include "tests/skin_controls/host_fixture.h"

using namespace test;

TEST_CASE_FIXTURE(LayeredHost,
                  "a layered button follows its table of states, composing once each") {
  PngControl button = AddButton();
  window.RefreshControls();
  for (const Transition& row : kMouseAndEnabling) {
    for (int before = 0; before < 4; ++before) {
      CAPTURE(row.message);
      CAPTURE(before);
      button.SetProperty("Tavik_DrawState", before);
      compositions = 0;
      button.Send(row.message, row.wParam, 0);
      const int after = row.after[before];
      CHECK(compositions == (after == kStays ? 0 : 1));
      CHECK(PixelOf(Composite(), 30, 30) == ColorOf(after == kStays ? before : after));
    }
  }
  heard.clear();
  button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  CHECK(std::ranges::count(heard, WM_COMMAND) == 1);
}

TEST_CASE_FIXTURE(LayeredHost, "a focused text box blinks its caret without composing") {
  window.SetBackImage(Solid(200, 120, kWhite));
  PngControl box = AddControl(ControlType::TextBox, {100, 30, 80, 20});
  window.RefreshControls();
  Show();
  const int objectsBefore = LiveGdiplusObjects();

  SetFocus(box.GetHwnd());
  compositions = 0;
  box.Send(WM_CHAR, 'a', 0);
  box.Send(WM_MOUSEMOVE, 0, 0);
  CHECK(compositions == 1);
  SetCaretPos(7, 0);

  const auto caretShows = [&] { return ScreenPixel(host, 112, 40) == kBlack; };
  REQUIRE(PumpUntil(caretShows));
  CHECK(ScreenPixel(host, 112, 34) == kBlack);
  CHECK(ScreenPixel(host, 112, 33) == kWhite);
  CHECK(ScreenPixel(host, 112, 47) == kWhite);
  CHECK(ScreenPixel(host, 113, 40) == kWhite);
  CHECK(PumpUntil([&] { return !caretShows(); }));
  CHECK(PumpUntil(caretShows));
  CHECK(compositions == 1);

  SetFocus(host);
  CHECK(PumpUntil([&] { return !caretShows(); }));
  CHECK_FALSE(PumpUntil(caretShows, 1500));
  CHECK_MESSAGE(LiveGdiplusObjects() == objectsBefore + 1, "only the last composite stays");
}
