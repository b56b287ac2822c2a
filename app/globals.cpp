#include "app/globals.h"

#include <utility>

#include "platform/threads.h"
#include "skin_controls/skin_module.h"

namespace app {

void InitGlobals() {
  skinWindow.emplace();
  progressButton.emplace();
  closeButton.emplace();
  startButton.emplace();
  xCloseButton.emplace();
}

void FreeGlobals() {
  const bool noWorker = !platform::IsThreadRunning(repairThreadHandle);
  skinWindow.reset();
  if (noWorker) std::exchange(skinFileData, {});
  progressButton.reset();
  closeButton.reset();
  if (noWorker) {
    startButton.reset();
    skin::frameDimensionTimeGuid.reset();
  }
  xCloseButton.reset();
  if (noWorker) {
    std::exchange(system32Dir, {});
    std::exchange(sysWow64Dir, {});
  }
}

}  // namespace app
