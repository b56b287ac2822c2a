#include "app/start_up.h"

#include "app/globals.h"
#include "app/hint_window.h"
#include "app/main_window.h"
#include "app/progress_display.h"
#include "app/repair_worker.h"
#include "platform/runtime/program.h"
#include "platform/runtime/units.h"
#include "resources/window_templates.h"
#include "skin_controls/skin_module.h"

namespace app {

using namespace platform;

namespace {

constexpr EventBinding kEventBindings[] = {
    {Unit::MainWindow, Event::Created, OnMainWindowCreated},
    {Unit::MainWindow, Event::Moved, OnMainWindowMoved},
    {Unit::MainWindow, Event::FirstActivated, OnMainWindowFirstActivated},
    {Unit::按钮_关闭, Event::Clicked, OnCloseClicked},
    {Unit::时钟_标准1, Event::Tick, OnProgressTimer},
    {Unit::按钮_X关闭, Event::Clicked, OnXCloseClicked},
    {Unit::按钮_开始, Event::Clicked, OnStartClicked},
    {Unit::HintWindow, Event::Created, OnHintWindowCreated},
};

// The place for work that must come before the skin and the windows; this program has none.
int StartRoutine() { return 0; }

}  // namespace

void StartProgram() {
  InitialiseRuntime(resources::kWindowTemplates, kEventBindings);
  InitGlobals();
  RegisterExitRoutine(FreeGlobals);
  StartRoutine();
  skin::SkinModuleStart();
  LoadStartWindow(Unit::MainWindow);
}

int ProgramEntry() {
  StartProgram();
  RunMainMessageLoop();
  return 0;
}

}  // namespace app
