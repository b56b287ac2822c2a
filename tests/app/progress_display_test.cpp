#include "app/progress_display.h"

#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"

using namespace test;
using namespace resources;

namespace {

// On its last frame, with every command started but the first Reg.exe hanging.
struct StuckRepair : App {
  StuckRepair() {
    fates[5] = Fate::Hangs;
    StartProgram();
    BeginRepair();
    REQUIRE(AnswerOtherThreadsUntil([] { return commands.size() == 11; }));
    TickToLastFrame();
    Tick(14);
    Tick(90);
    CHECK(IsThreadRunning(repairThreadHandle));
    CHECK(DiscShows(builtinProgress[9]));
  }
};

}  // namespace

TEST_CASE_FIXTURE(App, "frames come one a tick from the second second on, then the finished look") {
  StartProgram();
  Tick(500);
  clockSeconds = kNoon;
  RunRepairToItsEnd();
  Tick(1);
  CHECK(DiscShows(builtinStartBackground));

  for (const int image : {1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10}) {
    CAPTURE(image);
    Tick(2);
    CHECK(DiscShows(builtinProgress[image - 1]));
  }
  CHECK_FALSE(IsWindowEnabled(GetUnitWindowHandle(Unit::按钮_关闭)));
  Tick(2);
  CHECK(DiscShows(builtinFinishBackground));
  CHECK(CanClose());
  CHECK(shownBoxes.empty());
}

TEST_CASE_FIXTURE(App, "a clock set back holds the frames, and one set forward spoils no success") {
  StartProgram();
  RunRepairToItsEnd();
  Tick(2);
  Tick(-3600);
  CHECK(progressFrame == 1);
  Tick(3600);
  CHECK(progressFrame == 2);
  TickToLastFrame();
  Tick(3601);
  CHECK(DiscShows(builtinFinishBackground));
}

TEST_CASE_FIXTURE(StuckRepair, "the last frame stays until a slow worker has ended") {
  LetHungCommandsSucceed();
  RunRepairToItsEnd();
  Tick(90);
  CHECK(DiscShows(builtinFinishBackground));
  CHECK(shownBoxes.empty());
}

TEST_CASE_FIXTURE(StuckRepair, "after 90 seconds the worker is ended and the repair has failed") {
  Tick(91);
  CHECK(WaitForSingleObject(repairThreadHandle, 5000) == WAIT_OBJECT_0);
  Tick(92);
  Tick(93);
  CHECK(DiscShows(builtinStartBackground));
  CHECK(CanClose());
  CHECK(shownBoxes == std::vector<std::string>{kFailureBox});
}

TEST_CASE_FIXTURE(App,
                  "a frame beyond the file skin's twelve is a fatal error, not a button image") {
  const Ending ending = EndingOf([] {
    WriteSkinFolder();
    StartProgram();
    ShowProgressFrame(13);
  });
  CHECK(ending.exitCode == -1);
  CHECK(ending.reports.find("错误代码：1") != std::string::npos);
}
