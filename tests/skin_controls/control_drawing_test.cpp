#include "skin_controls/image_placement.h"
#include "tests/skin_controls/host_fixture.h"

using namespace test;

TEST_CASE("fitting shrinks, keeps the aspect and truncates") {
  const SIZE cases[][3] = {{{300, 200}, {150, 150}, {150, 100}},
                           {{100, 400}, {150, 150}, {37, 150}},
                           {{301, 301}, {100, 50}, {50, 50}},
                           {{40, 30}, {100, 100}, {40, 30}},
                           {{7, 3}, {2, 100}, {2, 0}}};
  for (const auto& row : cases) {
    CHECK(FitSize(row[0], row[1]).cx == row[2].cx);
    CHECK(FitSize(row[0], row[1]).cy == row[2].cy);
  }
}

TEST_CASE_FIXTURE(LayeredHost, "an image is stretched, fitted, or drawn as it is and cut") {
  const struct {
    int placement, width, height, dpi;
    Box covered;
  } cases[] = {
      {0, 20, 10, 96, {30, 20, 20, 10}},  {3, 20, 10, 72, {30, 20, 20, 10}},
      {0, 62, 10, 96, {30, 20, 61, 10}},  {0, 90, 90, 96, {30, 20, 61, 40}},
      {0, 90, 90, 72, {30, 20, 61, 40}},  {0, 90, 90, 144, {30, 20, 61, 40}},
      {1, 122, 80, 96, {30, 20, 61, 40}}, {2, 20, 10, 96, {50, 35, 20, 10}},
      {2, 80, 160, 96, {50, 20, 20, 40}},
  };
  PngControl picture = AddControl(ControlType::Picture, {30, 20, 61, 40});
  for (const auto& row : cases) {
    CAPTURE(&row - cases);
    SkinImage image = ImageFromBytes(WithDpi(SolidPng(row.width, row.height, kRed), row.dpi));
    picture.SetProperty("PngControl_BackImage", AsLong(image));
    picture.SetBackType(Placement{row.placement});
    CHECK(ExtentOf(kRed) == row.covered);
  }
}

TEST_CASE_FIXTURE(LayeredHost,
                  "a button falls back to its normal image, and without one is unseen") {
  PngControl button = AddButton();
  button.SetStateImagesFromData({}, ByteSet{1, 2, 3}, {}, Bytes{});
  const auto colorIn = [&](int state) {
    button.SetProperty("Tavik_DrawState", state);
    return PixelOf(Composite(), 30, 30);
  };
  CHECK(colorIn(1) == kRed);
  CHECK(colorIn(2) == kBlue);
  CHECK(colorIn(3) == kRed);
  button.SetStateImages(nullptr);
  CHECK(colorIn(0) == kClear);
}

TEST_CASE_FIXTURE(LayeredHost, "a text box is drawn as fill, image, border and one line of text") {
  PngControl box = AddControl(ControlType::TextBox, {20, 20, 100, 40});
  const auto textExtent = [&] {
    return Extent(Composite(), kWhole, [](ARGB pixel) { return pixel == kYellow; });
  };
  SetWindowTextA(box.GetHwnd(), "HHHH HHHH HHHH HHHH HHHH");
  CHECK(Extent(Composite(), kWhole, [](ARGB pixel) { return pixel != kClear; }) == Box{});

  const UniqueFont font{CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, kFace)};
  box.Send(WM_SETFONT, AsLong<HFONT>(font), 0);
  box.SetProperty("PngControl_BackColor", RGB(0, 0, 255));
  box.SetProperty("PngControl_BackAlpha", 256 + 128);
  box.SetProperty("PngControl_OrderColor", RGB(255, 0, 0));
  box.SetProperty("PngControl_OrderAlpha", 255);
  box.SetProperty("PngControl_TextColor", RGB(255, 255, 0));
  box.SetProperty("PngControl_BackImage", AsLong(Solid(6, 6, kGreen)));
  CHECK(IsNear(PixelOf(Composite(), 60, 56), 0x800000FF));
  CHECK(ExtentOf(kGreen) == Box{21, 21, 5, 5});
  CHECK(ExtentOf(kRed) == Box{20, 20, 101, 41});
  const Box text = textExtent();
  CAPTURE(text);
  CHECK((text.left >= 22 && text.left < 30 && text.left + text.width <= 118));
  CHECK((text.height >= 12 && text.height <= 20));
  CHECK(std::abs(text.top + text.height / 2 - 40) <= 2);

  box.SetProperty("PngControl_BackColor", -1);
  box.SetProperty("PngControl_OrderColor", -1);
  CHECK(PixelOf(Composite(), 60, 56) == kClear);
  CHECK(PixelOf(Composite(), 60, 60) == kClear);

  box.SetProperty("PngControl_BackImage", AsLong(Solid(101, 6, kGreen)));
  CHECK(textExtent() == Box{});
}
