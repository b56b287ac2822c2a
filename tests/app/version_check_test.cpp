#include "app/version_check.h"

#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"

using namespace test;

namespace {

DWORD reportedVersion = 0;

DWORD WINAPI ReportVersion() { return reportedVersion; }

}  // namespace

TEST_CASE_FIXTURE(App, "a version within its bounds passes, and any other is refused with code 0") {
  const struct {
    BYTE major, minor;
    const wchar_t* minimum;
    const wchar_t* maximum;
    std::string refusal;
  } cases[] = {
      {10, 0, L"5.1", L"", ""},
      {6, 2, L"5.1", L"6.2", ""},
      {6, 3, L"6.3", L"", ""},
      {6, 2, L"6.2", L"6.2", ""},
      {6, 1, L"6.2", L"6.2", "非常抱歉，您所使用的 Windows 版本过低，本程序暂不支持。"},
      {6, 3, L"6.2", L"6.2", "非常抱歉，本程序仅支持 6.2 版本 Windows 系统。"},
      {6, 3, L"5.1", L"6.2", "非常抱歉，您所使用的 Windows 版本过高，本程序暂不支持。"},
  };
  systemFunctions["GetVersion"] = reinterpret_cast<void*>(ReportVersion);
  for (const auto& row : cases) {
    CAPTURE(&row - cases);
    const Ending ending = EndingOf([&] {
      reportedVersion = MAKELONG(MAKEWORD(row.major, row.minor), 9200);
      CheckWindowsVersion(row.minimum, row.maximum);
    });
    const bool passes = row.refusal.empty();
    CHECK(ending.exitCode == (passes ? kReturned : 0));
    CHECK(ending.reports == (passes ? "" : "information|友情提示|" + row.refusal + '\n'));
  }
}
