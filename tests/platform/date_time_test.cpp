#include "platform/date_time.h"

#include "platform/seams.h"
#include "tests/support/checks.h"

using namespace platform;

TEST_CASE("intervals are exact whole seconds, also across the turn of the year") {
  static SYSTEMTIME now{2026, 12, 4, 31, 23, 59, 0, 999};
  seams.getLocalTime = [](SYSTEMTIME* time) WINAPI { *time = now; };
  const DateTime start = CurrentDateTime();
  CHECK(static_cast<int>(start) == 46387);
  for (WORD second = 0; second < 60; ++second) {
    now = {2027, 1, 5, 1, 0, 0, second, 0};
    CHECK(DateTimeInterval(CurrentDateTime(), start) == 60 + second);
  }
}
