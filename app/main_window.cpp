#include "app/main_window.h"

#include <utility>

#include "app/globals.h"
#include "app/progress_display.h"
#include "app/repair_commands.h"
#include "app/skin_looks.h"
#include "app/texts.h"
#include "app/version_check.h"
#include "platform/runtime/units.h"
#include "resources/window_templates.h"

namespace app {

using namespace platform;

namespace {

constexpr int kProgressPeriodMs = 1200;

void StartTimerAndPaths() {
  SetUnitProperty(Unit::时钟_标准1, Property::Period, kProgressPeriodMs);
  InitSystemPaths();
}

// The finished look destroys two of the buttons.
void MakeSkinButton(skin::PngControl& control, Unit button) {
  if (IsUnitCreated(button)) control.MakeButton(GetUnitWindowHandle(button));
}

// LoadSkin always gives the start look, also on a restore in a later phase.
void ResumeLookOfPhase() {
  if (IsDisplayFinished()) {
    GiveFinishImages();
  } else if (repairThreadHandle) {
    startButton->SetStateImagesFromData(RepairingImage());
  }
}

}  // namespace

void OnMainWindowCreated() {
  SetUnitProperty(Unit::MainWindow, Property::Caption, texts::kTitle);
  LoadWindow(Unit::HintWindow, Unit::MainWindow);
  StartTimerAndPaths();

  skinWindow->Attach(GetUnitWindowHandle(Unit::MainWindow));
  MakeSkinButton(*startButton, Unit::按钮_开始);
  MakeSkinButton(*closeButton, Unit::按钮_关闭);
  MakeSkinButton(*xCloseButton, Unit::按钮_X关闭);
  MakeSkinButton(*progressButton, Unit::按钮_进度);

  LoadSkin();
  ResumeLookOfPhase();
  skinWindow->RefreshControls();
  SetUnitProperty(Unit::按钮_关闭, Property::Disabled, !IsDisplayFinished());
}

void OnMainWindowMoved() {
  // Cleared first: presenting the window can move it, which would start the restore over.
  if (std::exchange(wasMinimized, false)) OnMainWindowCreated();
  wasMinimized = GetUnitProperty(Unit::MainWindow, Property::WindowState) == kWindowMinimized;

  if (IsUnitCreated(Unit::HintWindow)) {
    MoveUnit(Unit::HintWindow, GetUnitProperty(Unit::MainWindow, Property::Left),
             GetUnitProperty(Unit::MainWindow, Property::Top));
  }
}

void OnMainWindowFirstActivated() { CheckWindowsVersion(L"5.1", L""); }

void OnXCloseClicked() { DestroyUnit(Unit::MainWindow); }

void OnCloseClicked() { DestroyUnit(Unit::MainWindow); }

}  // namespace app
