#include "app/skin_files.h"

#include "tests/app/app_fixture.h"

using namespace test;

namespace {

// The colours at a point of the button when it is left alone, hovered and pressed.
std::vector<ARGB> StateColors(Unit button, int x, int y) {
  std::vector<ARGB> colors;
  for (const UINT message : {WM_MOUSELEAVE, WM_MOUSEMOVE, WM_LBUTTONDOWN}) {
    SendMessageW(GetUnitWindowHandle(button), message, 0, 0);
    colors.push_back(App::Pixel(x, y));
  }
  SendMessageW(GetUnitWindowHandle(button), WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
  return colors;
}

std::vector<ARGB> ThreeFilesFrom(int first) {
  return {App::FileColor(first), App::FileColor(first + 1), App::FileColor(first + 2)};
}

}  // namespace

TEST_CASE_FIXTURE(App, "each file of the skin folder shows in its place") {
  WriteSkinFolder();
  StartProgram();
  CHECK(Pixel(400, 500) == FileColor(1));
  CHECK(StateColors(Unit::按钮_开始, 475, 421) == ThreeFilesFrom(2));
  CHECK(StateColors(Unit::按钮_X关闭, 752, 20) == ThreeFilesFrom(5));
  RunRepairToItsEnd();
  CHECK(MainButtonPixel() == FileColor(8));
  for (int frame = 1; frame <= 11; ++frame) {
    Tick(2);
    CHECK(Pixel(80, 216) == FileColor(8 + frame));
  }
  Tick(2);
  CHECK(StateColors(Unit::按钮_关闭, 475, 421) == ThreeFilesFrom(21));
  CHECK(Pixel(80, 216) == FileColor(24));
}

TEST_CASE_FIXTURE(App,
                  "a missing or empty file, or a folder in its place, gives the built-in skin") {
  void (*const damages[])() = {[] { DeleteFileW(SkinPath(L"progress12").c_str()); },
                               [] { WriteSkinFile(L"background2", {}); },
                               [] {
                                 DeleteFileW(SkinPath(L"background1").c_str());
                                 CreateDirectoryW(SkinPath(L"background1").c_str(), nullptr);
                               }};
  for (const auto damage : damages) {
    WriteSkinFolder();
    ReadSkinFolder();
    CHECK(skinFromFiles);
    damage();
    ReadSkinFolder();
    CHECK_FALSE(skinFromFiles);
  }
}

TEST_CASE_FIXTURE(App, "a load after a partial one shifts nothing, and a later one moves nothing") {
  WriteSkinFolder(1);
  DeleteFileW(SkinPath(L"progress12").c_str());
  StartProgram();
  CHECK(DiscShows(resources::builtinStartBackground));

  WriteSkinFolder(2);
  MinimiseAndRestore();
  CHECK(Pixel(400, 500) == FileColor(1, 2));
  const Bytes finish = SkinBytes(SkinFile::FinishBackground, {});
  CHECK(PixelOf(skin::ImageFromBytes(finish), 0, 0) == FileColor(24, 2));

  const Bytes repairing = SkinBytes(SkinFile::Repairing, {});
  MinimiseAndRestore();
  CHECK(SkinBytes(SkinFile::Repairing, {}).data() == repairing.data());
}

TEST_CASE_FIXTURE(App, "a skin file that doesn't decode leaves what lies beneath it") {
  WriteSkinFolder();
  for (const wchar_t* name : {L"button_start2", L"progress11", L"button_end1", L"background2"}) {
    WriteSkinFile(name, ByteSet{1, 2, 3});
  }
  StartProgram();
  CHECK(StateColors(Unit::按钮_开始, 475, 421)[1] == FileColor(2));
  RunRepairToItsEnd();
  TickToLastFrame();
  CHECK(Pixel(80, 216) == FileColor(1));
  Tick(14);
  CHECK(MainButtonPixel() == FileColor(1));
  CHECK(CanClose());
}
