#include "skin_controls/skin_module.h"
#include "tests/app/app_fixture.h"

using namespace test;
using namespace resources;

namespace {

// Width, height, bit depth, colour type and interlacing, from the file's header.
std::vector<int> FormatOf(Bytes png) {
  return {png[18] * 256 + png[19], png[22] * 256 + png[23], png[24], png[25], png[28]};
}

void CheckFormat(const std::vector<Bytes>& images, int width, int height, int colorType) {
  for (const Bytes png : images)
    CHECK(FormatOf(png) == std::vector{width, height, 8, colorType, 0});
}

}  // namespace

TEST_CASE("the built-in images have their formats, and the frames join the background seamlessly") {
  constexpr int kRgb = 2;
  constexpr int kRgba = 6;
  CheckFormat({builtinStartBackground}, 800, 580, kRgb);
  CheckFormat({builtinFinishBackground}, 800, 580, kRgba);
  CheckFormat({builtinStartNormal, builtinStartOver, builtinStartDown, builtinRepairing,
               builtinCloseNormal},
              214, 56, kRgba);
  CheckFormat({builtinCloseOver, builtinCloseDown}, 215, 56, kRgba);
  CheckFormat({builtinXNormal, builtinXOverDown}, 37, 29, kRgb);
  CheckFormat({builtinHintIcon}, 73, 63, kRgb);
  CheckFormat({builtinHintLine}, 368, 1, kRgb);
  CheckFormat({std::begin(builtinProgress), std::end(builtinProgress)}, 258, 255, kRgb);

  skin::SkinModuleStart();
  skin::SkinImage background = skin::ImageFromBytes(builtinStartBackground);
  for (const Bytes png : builtinProgress) {
    skin::SkinImage frame = skin::ImageFromBytes(png);
    int differing = 0;
    for (int i = 0; i < 255; ++i) {
      for (const POINT at : {POINT{i, 0}, POINT{i, 254}, POINT{0, i}, POINT{257, i}}) {
        differing += PixelOf(frame, at.x, at.y) != PixelOf(background, 70 + at.x, 206 + at.y);
      }
    }
    CHECK(differing == 0);
  }
}
