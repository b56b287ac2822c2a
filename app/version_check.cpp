#include "app/version_check.h"

#include "app/texts.h"
#include "platform/kernel_api.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/runtime/program.h"

namespace app {

using namespace platform;

namespace {

[[noreturn]] void Refuse(const std::wstring& reason) {
  ShowMessageBox(reason, MB_ICONINFORMATION, texts::kNoticeCaption);
  EndProgram(0);
}

}  // namespace

double GetWindowsVersion() {
  const WORD version = LOWORD(kernel::GetVersion());
  return LOBYTE(version) + HIBYTE(version) / 10.0;
}

void CheckWindowsVersion(const std::wstring& minimum, const std::wstring& maximum) {
  // Rounded like the bounds, or 6.2 would lie above "6.2" and 6.3 below "6.3".
  const float version = RoundToFloat(GetWindowsVersion());
  if (IsBelow(version, ToFloat(minimum))) Refuse(texts::kTooOld);
  if (maximum.empty() || !IsAbove(version, ToFloat(maximum))) return;
  Refuse(minimum == maximum ? texts::kOnlyVersionBefore + minimum + texts::kOnlyVersionAfter
                            : texts::kTooNew);
}

}  // namespace app
