#include "platform/external_function.h"

#include <cstring>
#include <string>

#include "platform/runtime/runtime_error.h"
#include "platform/seams.h"

namespace platform {

void* FindExternalFunction(const wchar_t* library, const char* name) {
  // The library stays until the process ends: GDI+ runs a thread of its own in its code.
  HMODULE module = LoadLibraryW(library);
  return module ? reinterpret_cast<void*>(seams.getProcAddress(module, name)) : nullptr;
}

void RaiseMissingFunction(const wchar_t* library, const char* name) {
  const std::wstring function{name, name + std::strlen(name)};
  RaiseRuntimeError(
      0, L"无法找到指定DLL库文件“" + std::wstring{library} + L"”中的输出命令“" + function + L"”");
}

}  // namespace platform
