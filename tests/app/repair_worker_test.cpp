#include "skin_controls/skin_module.h"
#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"

using namespace test;

namespace {

BOOL WINAPI RefuseToDisable(void** /*oldValue*/) { return FALSE; }

UINT WINAPI RefuseToTell(LPWSTR, UINT) { return 0; }

}  // namespace

TEST_CASE_FIXTURE(App,
                  "quick clicks start one worker, whose commands are hidden and 200 ms apart") {
  // As on the first Windows XP.
  systemFunctions["IsWow64Process"] = nullptr;
  StartProgram();
  Click(Unit::按钮_开始);
  HANDLE worker = repairThreadHandle;
  Click(Unit::按钮_开始);
  CHECK(repairThreadHandle == worker);
  RunRepairToItsEnd();

  CHECK(repairOutcome == RepairOutcome::Succeeded);
  CHECK_FALSE(IsWindowEnabled(GetUnitWindowHandle(Unit::按钮_开始)));
  REQUIRE(commands.size() == 11);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    CHECK(commands[i].hidden);
    // The tick count is coarse.
    if (i > 0) CHECK(commands[i].startedAt - commands[i - 1].startedAt >= 180);
  }
}

TEST_CASE_FIXTURE(App, "redirection is off for exactly the commands, and gets its old value back") {
  static std::string calls;
  ReportWow64();
  systemFunctions["Wow64DisableWow64FsRedirection"] =
      reinterpret_cast<void*>(+[](void** oldValue) WINAPI -> BOOL {
        *oldValue = &calls;
        calls += "off at " + std::to_string(commands.size());
        return TRUE;
      });
  systemFunctions["Wow64RevertWow64FsRedirection"] =
      reinterpret_cast<void*>(+[](void* oldValue) WINAPI -> BOOL {
        if (oldValue == &calls) calls += ", on at " + std::to_string(commands.size());
        return TRUE;
      });
  fates[13] = Fate::ExitsWithError;
  StartProgram();
  RunRepairToItsEnd();
  CHECK(calls == "off at 0, on at 13");
  CHECK(repairOutcome == RepairOutcome::Failed);
}

TEST_CASE_FIXTURE(App,
                  "only a repair that happened gets the check mark, and any other one message") {
  const std::string failed = kFailureBox + std::string{"\nno check mark\n"};
  const std::pair<void (*)(), std::string> cases[] = {
      {[] {
         fates = {{1, Fate::ExitsWithError}, {2, Fate::Hangs}, {4, Fate::ExitsWithError}};
       },
       "11 commands\ncheck mark\n"},
      {[] { fates[5] = Fate::ExitsWithError; }, "11 commands\n" + failed},
      {[] { fates[1] = Fate::CannotStart; }, "11 commands\n" + failed},
      {[] { fates[11] = Fate::ExitsWithError; }, "11 commands\n" + failed},
      {[] {
         RemoveThunkDriver();
         fates[10] = Fate::ExitsWithError;
       },
       "10 commands\n" + failed},
      {[] { seams.getWindowsDirectory = RefuseToTell; }, "0 commands\n" + failed},
      {[] {
         ReportWow64();
         systemFunctions["Wow64DisableWow64FsRedirection"] =
             reinterpret_cast<void*>(RefuseToDisable);
       },
       "0 commands\n" + failed},
  };
  for (const auto& row : cases) {
    CAPTURE(&row - cases);
    const Ending ending = EndingOf([&] {
      row.first();
      StartProgram();
      RunRepairToItsEnd();
      LetHungCommandsSucceed();
      Report(std::to_string(commands.size()) + " commands");
      TickToLastFrame();
      Tick(14);
      Tick(15);
      if (DiscShows(resources::builtinFinishBackground)) Report("check mark");
      if (DiscShows(resources::builtinStartBackground)) Report("no check mark");
      if (!CanClose()) Report("no close button");
    });
    CHECK(ending.reports == row.second);
  }
}

TEST_CASE_FIXTURE(App, "the exit routine spares what a running worker reads") {
  WriteSkinFolder();
  fates[5] = Fate::Hangs;
  StartProgram();
  BeginRepair();
  FreeGlobals();
  CHECK((!skinWindow && !progressButton && !closeButton && !xCloseButton));
  CHECK((startButton && skin::frameDimensionTimeGuid && skinFileData.size() == 24));
  CHECK((!system32Dir.empty() && !sysWow64Dir.empty()));

  REQUIRE(AnswerOtherThreadsUntil([] { return commands.size() == 11; }));
  LetHungCommandsSucceed();
  RunRepairToItsEnd();
  FreeGlobals();
  CHECK((!startButton && !skin::frameDimensionTimeGuid && skinFileData.empty()));
  CHECK((system32Dir.empty() && sysWow64Dir.empty()));
}
