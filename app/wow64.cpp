#include "app/wow64.h"

#include "platform/kernel_api.h"

namespace app {

namespace kernel = platform::kernel;

bool IsWow64() {
  // Windows XP before SP2 has no IsWow64Process, and no WOW64 either.
  if (!kernel::IsWow64Process.Exists()) return false;
  BOOL underWow64 = FALSE;
  kernel::IsWow64Process(GetCurrentProcess(), &underWow64);
  return underWow64;
}

bool DisableFsRedirection(void*& oldValue) {
  oldValue = nullptr;
  return kernel::Wow64DisableWow64FsRedirection(&oldValue);
}

bool RevertFsRedirection(void* oldValue) { return kernel::Wow64RevertWow64FsRedirection(oldValue); }

}  // namespace app
