#include "tests/app/app_fixture.h"

using namespace test;
using namespace resources;

constexpr ARGB kRepairingFill = 0xFFFFBF79;

TEST_CASE_FIXTURE(App, "a restore ends with the look of the phase that the program is in") {
  StartProgram();
  MinimiseAndRestore();
  CHECK(MainButtonPixel() == kWhite);
  CHECK_FALSE(IsWindowEnabled(GetUnitWindowHandle(Unit::按钮_关闭)));

  BeginRepair();
  Tick(2);
  MinimiseAndRestore();
  CHECK(MainButtonPixel() == kRepairingFill);
  CHECK(DiscShows(builtinProgress[0]));

  RunRepairToItsEnd();
  TickToLastFrame();
  Tick(14);
  MinimiseAndRestore();
  CHECK(DiscShows(builtinFinishBackground));
  CHECK(CanClose());
}

TEST_CASE_FIXTURE(App,
                  "a restore after a failure brings neither a check mark nor a second message") {
  fates[11] = Fate::CannotStart;
  StartProgram();
  RunRepairToItsEnd();
  TickToLastFrame();
  Tick(14);
  MinimiseAndRestore();
  Tick(15);
  CHECK(DiscShows(builtinStartBackground));
  CHECK(CanClose());
  CHECK(shownBoxes.size() == 1);
}

TEST_CASE_FIXTURE(App, "a restore loads a closed hint window anew, on the main window's corner") {
  StartProgram();
  SendMessageW(GetUnitWindowHandle(Unit::HintWindow), WM_CLOSE, 0, 0);
  MoveUnit(Unit::MainWindow, 30, 40);
  CHECK_FALSE(IsUnitCreated(Unit::HintWindow));

  MinimiseAndRestore();
  CHECK(WindowBox(GetUnitWindowHandle(Unit::HintWindow)) == Box{30, 40, 800, 540});
  CHECK(IsWindowVisible(GetUnitWindowHandle(Unit::透明标签2)));
}
