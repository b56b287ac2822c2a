#include "tests/skin_controls/host_fixture.h"

using namespace test;

namespace {

ARGB ButtonPixel(const PngControl& button, int x = 10, int y = 10) {
  return PixelOf(WindowDC{button.GetHwnd()}, x, y);
}

void CheckTransition(PngControl& button, const Transition& row) {
  for (int before = 0; before < 4; ++before) {
    CAPTURE(row.message);
    CAPTURE(before);
    button.SetProperty("Tavik_DrawState", before);
    SetPixel(WindowDC{button.GetHwnd()}, 10, 10, RGB(0, 0, 0));
    button.Send(row.message, row.wParam, 0);
    const int after = row.after[before];
    CHECK(button.GetProperty("Tavik_DrawState") == (after == kStays ? before : after));
    CHECK(ButtonPixel(button) == (after == kStays ? kBlack : Host::ColorOf(after)));
  }
}

}  // namespace

TEST_CASE_FIXTURE(Host, "an owner-drawn button follows its table of states, painting at once") {
  PngControl button = AddButton();
  Show();
  const Transition withoutFocus[] = {{WM_KILLFOCUS, 0, {kStays, 0, kStays, kStays}},
                                     {BM_SETSTATE, 1, {2, 2, 2, 2}},
                                     {BM_SETSTATE, 2, {0, 0, 0, 0}}};
  const Transition withFocus[] = {{WM_SETFOCUS, 0, {kStays, kStays, 1, kStays}},
                                  {BM_SETSTATE, 0, {1, 1, 1, 1}}};
  for (const Transition& row : withoutFocus) CheckTransition(button, row);
  for (const Transition& row : withFocus) CheckTransition(button, row);
  CHECK(button.GetProperty("PngControl_IsFoucs") == 1);
  for (const Transition& row : kMouseAndEnabling) CheckTransition(button, row);
}

TEST_CASE_FIXTURE(Host, "an owner-drawn button paints its image over a snapshot of the host") {
  PngControl button;
  REQUIRE(button.MakeButton(AddChild(host, "Button", {20, 20, 41, 30}), Solid(20, 10, 0x80FF0000)));
  button.SetBackType(Placement::Fit);
  Show();
  const int gdiplusBefore = LiveGdiplusObjects();

  // Painting again from the snapshot doesn't build the image up.
  button.Send(WM_MOUSELEAVE, 0, 0);
  CHECK(IsNear(ButtonPixel(button, 10, 10), 0xFFFF7F7F));
  CHECK(ButtonPixel(button, 9, 10) == kWhite);
  CHECK(ButtonPixel(button, 30, 10) == kWhite);

  const int gdiBefore = LiveGdiObjects();
  button.SetStateImages(Solid(80, 80, kGreen));
  button.SetBackType(Placement::Natural);
  for (int i = 0; i < 3; ++i) {
    button.Redraw();
    UpdateWindow(button.GetHwnd());
  }
  CHECK(ButtonPixel(button, 40, 29) == kGreen);
  CHECK(PixelOf(WindowDC{host}, 61, 50) == kWhite);
  CHECK(LiveGdiObjects() == gdiBefore);
  CHECK(LiveGdiplusObjects() == gdiplusBefore + 1);
}
