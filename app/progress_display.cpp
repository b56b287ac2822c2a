#include "app/progress_display.h"

#include "app/globals.h"
#include "app/repair_worker.h"
#include "app/skin_files.h"
#include "app/skin_looks.h"
#include "app/texts.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/runtime/units.h"
#include "resources/window_templates.h"

namespace app {

using namespace platform;

namespace {

constexpr double kFramesAfterSeconds = 1;
constexpr double kForcedEndAfterSeconds = 90;
constexpr int kLastFrame = 11;

void DestroyButton(const skin::PngControl& button) {
  SendMessageA(button.GetHwnd(), WM_CLOSE, 0, 0);
}

void FinishRepairDisplay() {
  GiveFinishImages();
  DestroyButton(*startButton);
  SetUnitProperty(Unit::按钮_关闭, Property::Top, GetUnitProperty(Unit::按钮_开始, Property::Top));
  SetUnitProperty(Unit::按钮_关闭, Property::Disabled, false);
  DestroyButton(*progressButton);
  skinWindow->RefreshControls();
  RefreshUnit(Unit::HintWindow);
}

void AdvanceDisplay() {
  if (progressFrame < kLastFrame) {
    ShowProgressFrame(++progressFrame);
  } else if (repairOutcome != RepairOutcome::Pending) {
    FinishRepairDisplay();
    progressRunning = false;
  }
}

// The box comes long after the click. Owned by our topmost window, it can't get lost beneath
// either.
void ReportFailure() {
  const Unit topmost = IsUnitCreated(Unit::HintWindow) ? Unit::HintWindow : Unit::MainWindow;
  ShowMessageBox(texts::kRepairFailed, MB_ICONERROR, texts::kNoticeCaption,
                 GetUnitWindowHandle(topmost));
}

}  // namespace

void OnProgressTimer() {
  if (!progressRunning.load(std::memory_order_acquire)) return;

  const double elapsed = DateTimeInterval(CurrentDateTime(), repairStartTime);
  if (IsAbove(elapsed, kFramesAfterSeconds)) AdvanceDisplay();
  skinWindow->RefreshControls();
  if (IsAbove(elapsed, kForcedEndAfterSeconds)) ForceEndRepair();

  // Last, because the timer goes on ticking and the window may be closed while the box is open.
  if (IsDisplayFinished() && repairOutcome == RepairOutcome::Failed) ReportFailure();
}

void ShowProgressFrame(int n) {
  progressButton->SetStateImagesFromData(FrameBytes(n));
  skinWindow->RefreshControls();
}

bool IsDisplayFinished() { return progressFrame == kLastFrame && !progressRunning; }

}  // namespace app
