#include "platform/date_time.h"
#include "platform/numbers.h"
#include "platform/seams.h"
#include "tests/support/checks.h"

using namespace platform;

TEST_CASE("ToFloat reads the decimal number at the start of a text") {
  const std::pair<const wchar_t*, double> cases[] = {
      {L"5.1", 5.099999904632568}, {L"10.0.19", 10}, {L"-2.5x", -2.5}, {L"", 0}, {L"v6", 0}};
  for (const auto& row : cases)
    CHECK(ToFloat(row.first) == doctest::Approx{row.second}.epsilon(1e-12));
}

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
