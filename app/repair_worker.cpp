#include "app/repair_worker.h"

#include "app/globals.h"
#include "app/repair_commands.h"
#include "app/skin_looks.h"
#include "app/wow64.h"
#include "platform/runtime/units.h"
#include "platform/threads.h"
#include "resources/window_templates.h"

namespace app {

using namespace platform;

namespace {

// Chosen before the worker starts, because a restore may load the skin again at any moment.
Bytes repairingImage;

// The worker and the forced end may race; the first word stands.
void SettleOutcome(RepairOutcome outcome) {
  RepairOutcome pending = RepairOutcome::Pending;
  repairOutcome.compare_exchange_strong(pending, outcome);
}

bool RunCommands() {
  // Without their folder, the tools would be looked for beside the program.
  if (system32Dir.empty()) return false;
  if (!IsWow64()) return RepairOn32Bit().WaitForOutcome();

  void* redirection = nullptr;
  if (!DisableFsRedirection(redirection)) return false;
  const CommandRun run = RepairOn64Bit();
  RevertFsRedirection(redirection);
  return run.WaitForOutcome();
}

RepairOutcome RunRepair() {
  startButton->SetStateImagesFromData(repairingImage);
  SetUnitProperty(Unit::按钮_开始, Property::Disabled, true);
  repairStartTime = CurrentDateTime();
  progressRunning.store(true, std::memory_order_release);
  return RunCommands() ? RepairOutcome::Succeeded : RepairOutcome::Failed;
}

void RepairThreadEntry() { SettleOutcome(RunRepair()); }

}  // namespace

void OnStartClicked() {
  // A second click can land before the worker has disabled the button.
  if (repairThreadHandle) return;
  repairingImage = RepairingImage();
  repairThreadHandle = StartThread(RepairThreadEntry);
}

void ForceEndRepair() {
  ForceEndThread(repairThreadHandle);
  SettleOutcome(RepairOutcome::Failed);
}

}  // namespace app
